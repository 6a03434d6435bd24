// Repeats a step, faster and faster, while its control is held. The release makes one more.
#pragma once

#include "engine/Component.h"

namespace veska {

class HoldButtonHelper : public Component {
 public:
  explicit HoldButtonHelper(Node root) : Component(root) {}

  void bind(const Touch& control, Callback<> step) {
    control.onPress({this, [this, step](Point) { Run(step); }});
    control.onRelease({this, [this, step](Point) {
                         Remove();
                         step();
                       }});
  }

 private:
  void Run(Callback<> step) {
    Remove();
    start(repeat(std::move(step)));
  }
  void Remove() { stopTasks(); }

  // In single precision the fourth wait is a hair above zero, which makes it one frame.
  static Task repeat(Callback<> step) {
    constexpr float kFirstWait = 0.3f, kSpeedUp = 0.1f, kFastestWait = 0.02f;
    for (float wait = kFirstWait;; wait = wait - kSpeedUp > 0 ? wait - kSpeedUp : kFastestWait) {
      co_await seconds(wait);
      step();
    }
  }
};

}  // namespace veska
