/*
 * Runs two one-second counters, one for betting and one for the wait before the next round.
 * Starting the betting counter ends the wait, while a wait that runs out calls onWaitOver.
 */
#include "minigames/taixiumini/LuckyCountdown.h"

#include "core/ui/SoundManager.h"

namespace veska {
namespace {

constexpr auto kStopSound = "Sounds/TaiXiuMini/Stop";
constexpr Point kBannerFrom{-kCanvas.width() / 2, 0};
constexpr Point kBannerRest{600, 0};
constexpr Point kBannerTo{kCanvas.width() + 1274, 0};

QString formatTime(int time) { return QString::number(time).rightJustified(2, '0'); }

}  // namespace

void LuckyCountdown::beginBetting(int time) {
  bettingTicks.stop();
  waitingTicks.stop();
  // Makes isWaiting false at once, as the stopped task no longer counts this down.
  waitTime = 0;
  waitTimeObj.hide();
  timeAnimation.show(time > 0);
  if (time <= 0) return;
  timeCountDown.show();
  bettingTicks = start(tickBetting(time));
}

void LuckyCountdown::beginWaiting(int time) {
  waitingTicks.stop();
  timeAnimation.hide();
  waitTime = time;
  if (time <= 0) return;
  waitTimeObj.show();
  waitingTicks = start(tickWaiting());
}

Task LuckyCountdown::tickBetting(int time) {
  for (int remainTime = time; remainTime >= 0; --remainTime) {
    // A player who arrives with a single second left gets no banner.
    if (remainTime == 1 && time > 1) announceBalancing();
    timeCountDown.setText(formatTime(remainTime));
    // The time is above 0 here because beginBetting returns early otherwise, so the division
    // holds. The fill falls from 1 to 0.
    timeAnimation.setFill(static_cast<double>(remainTime) / time);
    co_await seconds(1);
  }
  timeAnimation.hide();
}

Task LuckyCountdown::tickWaiting() {
  // Zero is shown for a second too: a wait of 3 shows 3, 2, 1, 0 and ends after 4 s. During that
  // last second isWaiting is already false.
  for (;; --waitTime) {
    waitTimeCountDown.setNumber(waitTime);
    co_await seconds(1);
    if (waitTime <= 0) break;
  }
  onWaitOver();
}

void LuckyCountdown::announceBalancing() const {
  SoundManager::PlaySound(kStopSound);
  cankeo.setPosition(kBannerFrom);
  cankeo.show();
  animate(cankeo).moveTo(kBannerRest, 1).ease(Ease::OutExpo).then([this] {
    animate(cankeo).moveTo(kBannerTo, 3).ease(Ease::OutExpo).then([this] { cankeo.hide(); });
  });
}

}  // namespace veska
