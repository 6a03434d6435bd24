#include "core/ui/TimeCountDownController.h"

#include "core/text/Ulti.h"

namespace veska {

void TimeCountDownController::initTimeCountDown(int seconds, Callback<> done) {
  constexpr int kLongest = std::numeric_limits<int>::max() / 2;
  isInited = false;
  root.show();
  callBack = std::move(done);
  endsAt = Clock::wholeSeconds() + std::clamp(seconds, 0, kLongest);
  isInited = true;
  frozen = false;
  if (root.active()) onShown();
}

void TimeCountDownController::SetTxtTime(const QString& text) {
  isInited = false;
  stopTasks();
  callBack = {};
  txtTime.setText(text);
  root.show();
}

void TimeCountDownController::onShown() {
  stopTasks();
  if (isInited) start(tick());
}

Task TimeCountDownController::tick() {
  while (getTimeLeft() > 0) {
    if (!frozen) {
      txtTime.setText(showsSeconds ? Ulti::convertCountDownTimeToTextShowSecond(getTimeLeft())
                                   : Ulti::convertCountDownTimeToText(getTimeLeft()));
    }
    co_await seconds(1);
  }
  isInited = false;
  if (textComplete) txtTime.setText(*textComplete);
  root.show(textComplete.has_value());
  callBack();
}

}  // namespace veska
