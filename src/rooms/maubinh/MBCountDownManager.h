// The time left for arranging: a ring and its seconds, with a tick for each of the last ten.
// When it runs out it only hides; the server ends the round.
#pragma once

#include "core/ui/SoundManager.h"
#include "engine/Component.h"

namespace veska {

class MBCountDownManager : public Component {
 public:
  explicit MBCountDownManager(Node root) : Component(root) {}

  // Shows every number from the total down to 0 for one second. Hiding the root stops the count.
  void Show(Seconds total) {
    timeCurrent = timeTotal = total + 1;
    imgTime.setFill(1);
    txtTime1.setNumber(static_cast<int>(total));
    root.show();
  }

 private:
  static constexpr int kFirstTickingSecond = 9;

  void onUpdate(Seconds elapsed) override {
    const int second = static_cast<int>(timeCurrent);
    timeCurrent -= elapsed;
    if (second <= kFirstTickingSecond && timeCurrent < second) SoundManager::PlaySound(SoundManager::COUNT_DOWN);
    imgTime.setFill(timeCurrent / timeTotal);
    txtTime1.setNumber(static_cast<int>(timeCurrent));
    if (timeCurrent < 0) root.hide();
  }

  Gauge imgTime = part("ring");
  Label txtTime1 = part("seconds");
  Seconds timeCurrent = 0;
  Seconds timeTotal = 0;
};

}  // namespace veska
