// Xèng: runs, double-ups and the exchange between gems and points.
#pragma once

#include "standin/StandIn.h"

namespace veska::standin {

// A test fixes a run with controls.fix("xeng", {lamp, then any lucky shots' lamps}), and a
// double-up with controls.fix("xengDraw", number).
class FruitMachine : public Feature {
 public:
  explicit FruitMachine(StandIn& server);

 private:
  void describe(WebCall& call);
  void run(WebCall& call);
  void doubleUp(WebCall& call);
  void exchange(WebCall& call, Money gems, Money points);
  std::vector<int> drawLamps();
  int drawLamp(bool luckyToo);
};

}  // namespace veska::standin
