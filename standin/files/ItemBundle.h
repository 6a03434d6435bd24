// The item bundle that clients download, and the pictures of the protective items in it.
#pragma once

#include "standin/StandIn.h"

namespace veska::standin {

class ItemBundle : public Feature {
 public:
  explicit ItemBundle(StandIn& server);

  // Adds an entry: the emoji, gently pulsing. Call it from a feature's constructor.
  void add(const QString& name, const QString& emoji) { emojiByName[name] = emoji; }

 private:
  void serve(WebCall& call);

  std::map<QString, QString> emojiByName;
  QByteArray packed;  // painted at the first download
};

}  // namespace veska::standin
