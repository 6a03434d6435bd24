// The piggy-bank event and its hammer shop. The hammers are account.section("hammers")["silver_hammer"] and so on.
// A test has the next smash win every extra with controls.fix("pigExtras", true), or none with false.
#pragma once

#include "minigames/piggy/PigRecords.h"
#include "standin/money/VideoKeys.h"

namespace veska::standin {

class PiggyBanks : public Feature {
 public:
  explicit PiggyBanks(StandIn& server);

 private:
  void sellPacks(Pig pig);
  void describe(WebCall& call);
  void smash(WebCall& call);
  void addExtras(Account& account, const Json& gifts, Json& reply);
  void payVideo(WebCall& call);

  VideoKeys videoKeys;
  Json shop = Json::array();
};

}  // namespace veska::standin
