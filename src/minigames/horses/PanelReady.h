// The horse room's status panel: the closing notice, the start, and the wait for the result.
#pragma once

#include "engine/Component.h"

namespace veska {

// From "READY" until the horses run.
inline constexpr Seconds kReadyTime = 3;

class PanelReady : public Component {
 public:
  explicit PanelReady(Node root) : Component(root) {}

  void Ready();
  void StopReceiveBet() { show("HẾT THỜI GIAN NHẬN CƯỢC..."); }
  void WaitingStatus(const QString& horseWin);
  void Hide() const { root.hide(); }

 private:
  void show(const QString& status);

  Label TxtStatus = part("text");
};

}  // namespace veska
