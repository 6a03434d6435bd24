// Tells each player of the experience gained, in whichever game, and pays the bonus of a new level.
#pragma once

#include "standin/StandIn.h"

namespace veska::standin {

class Levels : public Feature {
 public:
  static constexpr Money kBonusPerLevel = 10'000;

  explicit Levels(StandIn& server);

 private:
  // Goes on for as long as the player is online.
  void watch(Player& player);
  void report(Player& player, int gained, bool newLevel);
};

}  // namespace veska::standin
