// Counts seconds down on the label "time", by the real clock: hiding it does not stretch the wait.
#pragma once

#include "engine/Component.h"

namespace veska {

class TimeCountDownController : public Component {
 public:
  explicit TimeCountDownController(Node root) : Component(root) {}

  // Shows the root and replaces any running count.
  void initTimeCountDown(int seconds, Callback<> done = {});
  // Ends any count and shows the root with a text instead.
  void SetTxtTime(const QString& text);
  // Freezes the label; the time runs on and still ends when it would have.
  void PauseCountDown() { frozen = true; }
  // The seconds left, counting the one under way as whole.
  int getTimeLeft() const;
  bool isRunning() const { return isInited && !frozen; }

  // At zero the root hides, unless there is a text to show instead.
  std::optional<QString> textComplete;
  // Seconds are shown within the hours too.
  bool showsSeconds = false;

 private:
  void onShown() override;
  Task tick();

  Label txtTime = part("time");
  Callback<> callBack;
  Seconds endsAt = 0;  // on the real clock
  bool isInited = false;
  bool frozen = false;
};

}  // namespace veska
