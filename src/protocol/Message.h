// One message of either side: what a frame carries.
#pragma once

#include <QString>

#include "protocol/ParamObject.h"
#include "protocol/SystemMessages.h"

namespace veska::protocol {

struct Message {
  MessageId id{};
  ParamObject body;

  bool operator==(const Message&) const = default;
};

// A command as the client sends it, to a room or to the zone (kNoRoom).
Message extensionRequest(const QString& command, const ParamObject& params, int roomId = kNoRoom);
// A command as the server sends it: only a room's reply names a room.
Message extensionResponse(const QString& command, const ParamObject& params, int roomId = kNoRoom);
// The server's "no" to a request.
Message refusal(MessageId request, std::int16_t code, const QStringList& texts);

// What a login carries in place of the password; empty for none.
QString passwordDigest(const QString& connectionToken, const QString& password);

}  // namespace veska::protocol
