// The overlay that covers the screen while something is awaited. After 30 s it turns into an error
// panel; a request that has received nothing by then fails just after it (see Http). A web request that fails
// sooner, and whose screen leaves the overlay waiting, turns it into the error panel at once (see API).
#pragma once

#include "engine/Stage.h"

namespace veska {

class LoadingManager : public Component {
 public:
  static constexpr auto kScene = "core/ui/LoadingManager.qml";
  static LoadingManager& instance() { return persistent<LoadingManager>(); }

  explicit LoadingManager(Node root);

  // Showing or hiding starts afresh: the time, the error text and the time-out action.
  static void ENABLE(bool shown) { instance().reset(shown, 30); }
  static void ENABLE2(bool shown) { instance().reset(shown, 60); }

  // Both apply to the present showing, so call them after ENABLE.
  void setHandleTimeOut(Callback<> action) { actionTimeOut = std::move(action); }
  void setTextLoginTimeOut();
  // Whether the present showing has turned into the error panel.
  bool timedOut() const { return hasTimedOut; }

  // Each showing has a number of its own; there is none while the overlay is hidden or not yet made.
  static std::optional<int> showing();
  // The present showing gives up now, as at its time-out.
  void giveUp();

 private:
  void reset(bool shown, Seconds patience);
  void timeOut();

  Node waiting = part("waiting");
  Popup panelError = part("error");
  Label txtError = part("error/text");
  Callback<> actionTimeOut;
  bool hasTimedOut = false;
  int showings = 0;
};

}  // namespace veska
