// The two counters of a quick dice game: the seconds left to bet, and the seconds until the next round.
#pragma once

#include "engine/Component.h"

namespace veska {

class LuckyCountdown : public Component {
 public:
  LuckyCountdown(Node root, Callback<> onWaitOver) : Component(root), onWaitOver(std::move(onWaitOver)) {}

  void beginBetting(int time);
  void beginWaiting(int time);
  bool isWaiting() const { return waitTime > 0; }

  void showUnknown() const { timeCountDown.setText("Chờ..."); }
  void hideTime() const { timeCountDown.hide(); }

 private:
  Task tickBetting(int time);
  Task tickWaiting();
  void announceBalancing() const;

  Label timeCountDown = part("time");
  Gauge timeAnimation = part("timeRing");
  Node waitTimeObj = part("wait");
  Label waitTimeCountDown = part("waitTime");
  Node cankeo = part("cankeo");  // cân kèo: balancing the two sides

  const Callback<> onWaitOver;
  int waitTime = 0;
  TaskHandle bettingTicks;
  TaskHandle waitingTicks;
};

}  // namespace veska
