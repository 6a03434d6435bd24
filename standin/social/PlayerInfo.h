// What anyone may know of another player.
#pragma once

#include "standin/StandIn.h"

namespace veska::standin {

// Answers one web call with another account's VIP level, gender, partner and clan; it changes
// nothing.
class PlayerInfo : public Feature {
 public:
  explicit PlayerInfo(StandIn& server) : Feature(server) {
    web.api("/userinfo/getinfo", {this, &PlayerInfo::describe});
  }

 private:
  void describe(WebCall& call) {
    const Account* account = world.find(call.text("user_id"));
    if (!account) return call.refuse("Người chơi không tồn tại");
    Json info{{"vip", account->vipLevel()}, {"gender", account->gender}, {"partner", account->partner}};
    info["user_clan"]["$id"] = account->clanId;
    // Accounts store the partner by name, so the id has to be looked up. If no account bears that
    // name, partner_id is left out.
    if (const Account* partner = world.findByName(account->partner)) info["partner_id"]["$id"] = partner->id;
    call.reply(info);
  }
};

}  // namespace veska::standin
