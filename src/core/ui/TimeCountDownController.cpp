#include "core/ui/TimeCountDownController.h"

#include "core/text/Ulti.h"

namespace veska {

void TimeCountDownController::initTimeCountDown(int seconds, Callback<> done) {
  constexpr int kLongest = std::numeric_limits<int>::max() / 2;
  isInited = false;
  root.show();
  callBack = std::move(done);
  endsAt = Clock::realNow() + std::clamp(seconds, 0, kLongest);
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

int TimeCountDownController::getTimeLeft() const { return std::max(0, Clock::secondsUntil(endsAt)); }

// Each wait lasts until the second on the label is over, so the count reaches zero when the time runs out, also
// after the view was hidden in the middle of a second.
Task TimeCountDownController::tick() {
  for (int left = getTimeLeft(); left > 0; left = getTimeLeft()) {
    if (!frozen) {
      txtTime.setText(showsSeconds ? Ulti::convertCountDownTimeToTextShowSecond(left)
                                   : Ulti::convertCountDownTimeToText(left));
    }
    co_await untilRealTime(endsAt - (left - 1));
  }
  isInited = false;
  if (textComplete) txtTime.setText(*textComplete);
  root.show(textComplete.has_value());
  callBack();
}

}  // namespace veska
