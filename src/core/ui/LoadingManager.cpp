/*
 * Each reset() that shows the overlay begins a showing with a fresh timer, and timeOut() turns it
 * into the error panel, called by that timer or early by giveUp().
 */
#include "core/ui/LoadingManager.h"

#include "core/text/ConstText.h"

namespace veska {

LoadingManager::LoadingManager(Node root) : Component(root) {
  onClick("error/dismiss", [] { ENABLE(false); });
}

void LoadingManager::setTextLoginTimeOut() { txtError.setText(ConstText::Server_Was_Maintenence); }

void LoadingManager::reset(bool shown, Seconds patience) {
  // Otherwise the timer of a showing begun 20 s ago would end this one after 10 s.
  stopTasks();
  actionTimeOut = {};
  hasTimedOut = false;
  txtError.setText(ConstText::ErrorConnectionLow);
  panelError.hide();
  waiting.show();
  root.show(shown);
  if (shown) {
    ++showings;
    after(patience, [this] { timeOut(); });
  }
}

std::optional<int> LoadingManager::showing() {
  const Ref<LoadingManager>& made = perRun<Ref<LoadingManager>>();
  return made && made->root.active() ? std::optional(made->showings) : std::nullopt;
}

void LoadingManager::giveUp() {
  if (hasTimedOut || !root.active()) return;
  stopTasks();
  timeOut();
}

void LoadingManager::timeOut() {
  waiting.hide();
  panelError.show();
  hasTimedOut = true;
  // Emptied before the call, so the action runs once and may itself set a new one.
  std::exchange(actionTimeOut, {})();
}

}  // namespace veska
