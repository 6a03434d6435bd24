// The one-time keys with which the reward for a video is claimed.
#pragma once

#include "standin/StandIn.h"

namespace veska::standin {

class VideoKeys {
 public:
  // Asking twice gives the same key until it is spent.
  QString issue(const Account& account) { return keys.try_emplace(account.id, newSecret()).first->second; }
  void offer(WebCall& call) { call.reply({{"status", 1}, {"adsk", issue(call.account())}}); }

  bool spend(const WebCall& call) {
    const auto key = keys.find(call.account().id);
    if (key == keys.end() || key->second != call.text("adsk")) return false;
    keys.erase(key);
    return true;
  }

 private:
  std::map<QString, QString> keys;  // by account id
};

}  // namespace veska::standin
