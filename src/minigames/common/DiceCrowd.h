// The simulated crowd of a dice room. It exists on this device alone: its chips are sent nowhere and
// counted in no stake or balance.
#pragma once

#include "engine/Component.h"
#include "engine/Text.h"

namespace veska {

class DiceCrowd : public Component {
 public:
  // A bettor hands over the amount; the room chooses the place.
  DiceCrowd(Node root, Callback<Money> throwChip) : Component(root), throwChip(std::move(throwChip)) {}

  // Called on every frame with the seconds on the room's clock.
  void followClock(int timeLeft);

 private:
  Task botWaiting();

  Callback<Money> throwChip;
  Seconds timeCheck = 1;
  Seconds lastTimeUpdate = 0;
};

}  // namespace veska
