// The mini-poker slot: deals five cards and pays by the hand. A straight flush takes the jackpot too.
#pragma once

#include "standin/StandIn.h"

namespace veska::standin {

// A test fixes a hand with controls.fix("slot", {five card ids}).
class PokerSlot : public Feature {
 public:
  explicit PokerSlot(StandIn& server);

 private:
  Json jackpotTimes();
  void spin(WebCall& call);
  std::vector<int> drawHand();
};

}  // namespace veska::standin
