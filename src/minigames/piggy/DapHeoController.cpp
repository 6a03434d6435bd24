/*
 * Plays a smash from swing to burst and then waits for its owner. open() and DapTiep() start the
 * swing task, which reports through the smashed action once the hammer has landed; the owner
 * answers with CapNhatSoBua() or standBy(). The count of hammers is not lowered here but comes
 * from those calls. The task's handle tells whether a new swing is under way when an answer
 * arrives.
 */
#include "minigames/piggy/DapHeoController.h"

#include "core/ui/SoundManager.h"

namespace veska {
namespace {

constexpr Seconds kPauseBeforeSwing = 0.2;
constexpr Seconds kSwingTime = 1.4;
constexpr Seconds kBlowTime = 0.25;
constexpr Seconds kBurstTime = 0.7;
constexpr Seconds kGiftTime = 1.5;
// The hammer's angles.
constexpr double kResting = 0;
constexpr double kRaised = -40;
constexpr double kStruck = 62;

}  // namespace

DapHeoController::DapHeoController(Node root, Actions given) : Component(root), actions(std::move(given)) {
  BtnDapTiep.onClick([this] { DapTiep(); });
  BuyTurn.onClick([this] { actions.getHammers(MyId); });
}

void DapHeoController::open(Pig pig, int hammers) {
  MyId = pig;
  root.set("metal", metalOf(pig));
  BuyTurn.setText(pig == Pig::Iron ? "Đập Tiếp   " : "Thêm Búa");
  BuyTurn.set("icon", pig == Pig::Iron ? "Icon/video" : "");
  root.show();
  setTurns(hammers);
  swinging = start(smash(0));
}

void DapHeoController::DapTiep() {
  actions.closeGift();
  // Also cancels the delayed showing of the button, which could otherwise appear during the new
  // swing.
  stopTasks();
  swinging = start(smash(kPauseBeforeSwing));
}

Task DapHeoController::smash(Seconds wait) {
  showPig();
  BtnDapTiep.hide();
  animate(Bua).stop();
  Bua.setRotation(kResting);
  if (wait > 0) {
    co_await seconds(wait);
    // Closed a second time, because the reply to an earlier smash may have opened a gift during
    // the pause.
    actions.closeGift();
  }

  const auto swing = [this](double from, double to, Seconds time) {
    return animate(Bua).value(from, to, time, [hammer = Bua](double angle) { hammer.setRotation(angle); });
  };
  swing(kResting, kRaised, kSwingTime - kBlowTime);
  // Both movements are set up at once, so the blow is delayed until the hammer is up: 1.4 - 0.25 =
  // 1.15 seconds to raise it, then 0.25 to strike.
  swing(kRaised, kStruck, kBlowTime).delay(kSwingTime - kBlowTime).ease(Ease::InQuad);
  co_await seconds(kSwingTime);

  burst();
  animate(Bua).stop();
  swing(kStruck, kResting, kBurstTime);
  actions.smashed(MyId);
}

void DapHeoController::burst() {
  SoundManager::PlaySound(SoundManager::DAP_HEO);
  Heo.hide();
  // The last burst ended large and transparent, so size and opacity are put back first.
  NoHeo.setScale(0.4);
  NoHeo.setOpacity(1);
  animate(NoHeo).scaleTo(1.5, kBurstTime);
  animate(NoHeo).fadeTo(0, kBurstTime).ease(Ease::InQuad);
}

void DapHeoController::CapNhatSoBua(int hammers) {
  // The reply to a smash from before the panel was opened again can leave nothing for the swing under way.
  if (hammers == 0) stopTasks();
  setTurns(hammers);
  // A swing under way has its own whole pig and keeps the button hidden, so only the count
  // changes.
  if (swinging.running()) return;
  Heo.hide();
  // The count is read when the delay ends, not now, so a change in the meantime is respected.
  after(kGiftTime, [this] { BtnDapTiep.show(MyTurn > 0); });
}

void DapHeoController::standBy(int hammers) {
  setTurns(hammers);
  showPig();
  BtnDapTiep.show(MyTurn > 0 && !swinging.running());
}

void DapHeoController::setTurns(int hammers) {
  MyTurn = hammers;
  TxtTurn.setNumber(hammers);
  imgHetBua.show(hammers == 0);
  // Having hammers does not show the button here; the callers decide when it may appear.
  if (hammers == 0) BtnDapTiep.hide();
}

}  // namespace veska
