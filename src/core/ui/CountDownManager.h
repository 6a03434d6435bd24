// Counts seconds down on a label, by the game clock, and hides the label at the end.
#pragma once

#include "engine/Component.h"

namespace veska {

class CountDownManager : public Component {
 public:
  // The root must stay active while the label is hidden.
  CountDownManager(Node root, Label txtTime) : Component(root), txtTime(std::move(txtTime)) {}

  void InitNew(Seconds time) { timer = time, isRun = true; }
  void Show() { txtTime.show(); }
  void Stop() { isRun = false, txtTime.hide(); }

 private:
  void onUpdate(Seconds elapsed) override {
    if (!isRun) return;
    if (timer <= 0) return Stop();
    timer -= elapsed;
    txtTime.setNumber(static_cast<std::int64_t>(timer));
  }

  Label txtTime;
  Seconds timer = 0;
  bool isRun = false;
};

}  // namespace veska
