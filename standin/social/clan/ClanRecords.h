// What the clan commands share: their answers, and the texts and lists of ids in a clan's record.
#pragma once

#include "standin/StandIn.h"

namespace veska::standin::clanRecords {

inline ParamObject status(int value, const QString& message = {}) {
  ParamObject reply;
  reply.Put("status", value);
  if (!message.isEmpty()) reply.Put("msg", message);
  return reply;
}

inline QString text(const Json& record, const char* key) { return record.value(key, QString()); }

inline bool listed(const Json& ids, const QString& id) { return std::ranges::count(ids, Json(id)) > 0; }

inline void unlist(Json& ids, const QString& id) {
  const auto found = std::find(ids.begin(), ids.end(), Json(id));
  if (found != ids.end()) ids.erase(found);
}

}  // namespace veska::standin::clanRecords
