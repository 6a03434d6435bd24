/*
 * Adds to a seat the badge of its last move, the name of its hand and a turn countdown with ticks.
 * Words and colours come from XTDataHelper. The ring and the ticking task run side by side:
 * ShowCountDown() starts both, and either the last tick or OnCompleteCountDown() stops the ring.
 */
#include "rooms/xito/XTPlayerView.h"

#include "core/ui/SoundManager.h"

namespace veska {
namespace {

constexpr Seconds TIME_GOLD_RESULT = 4;
constexpr double kRingFull = 0.9;
constexpr double kRingEmpty = 0.1;
constexpr int kFirstTick = 4;  // seconds before the end

}  // namespace

void XTPlayerView::HidePlayer() {
  BasePlayerView::HidePlayer();
  // Without this the ticks would go on sounding for a seat that is no longer shown.
  OnCompleteCountDown();
  HideAction();
}

void XTPlayerView::ShowChipResult(Money change) { floatMoney(change, TIME_GOLD_RESULT, TIME_GOLD_RESULT); }

void XTPlayerView::ShowAction(XTAction action) {
  const auto [text, ground] = XTDataHelper::actionBadge(action);
  txtAction.setText(text);
  imgAction.set("color", ground);
  imgAction.show();
}

void XTPlayerView::ShowActionLieng(XTAction action) {
  const auto [text, colour] = XTDataHelper::GetTextActionLieng(action);
  txtAction.setText(text);
  txtAction.setColour(colour);
  // An empty text means an unknown code, and the badge is then hidden instead of shown blank.
  imgAction.show(!text.isEmpty());
}

void XTPlayerView::ShowValueHandCards(XTType type) {
  imgValueHandCards.set("text", XTDataHelper::GetSprRow(type));
  imgValueHandCards.show();
}

void XTPlayerView::ShowResultPointLieng(const QString& label) {
  const auto [text, colour] = XTDataHelper::resultLieng(label);
  txtResultPoint.setText(text);
  txtResultPoint.setColour(colour);
  txtResultPoint.show();
}

void XTPlayerView::hideHandName() {
  imgValueHandCards.hide();
  txtResultPoint.hide();
}

void XTPlayerView::ShowCountDown(int turnSeconds) {
  const Seconds total = turnSeconds + 1;
  startTimer(kRingFull, kRingEmpty, total).ease(Ease::Linear);
  // The old task must end first: it would tick alongside the new one, and its final stopTimer()
  // would cut the new ring short.
  ticking.stop();
  ticking = start(tickDown(total));
}

Task XTPlayerView::tickDown(Seconds total) {
  const Seconds end = Clock::now() + total;
  // For a 15 s turn the total is 16, so the ticks fall at 12, 13, 14, 15 and 16 s. Each wait aims
  // at a fixed time before the end, so small delays do not add up.
  for (int left = kFirstTick; left >= 0; --left) {
    co_await untilGameTime(end - left);
    SoundManager::PlaySound(SoundManager::COUNT_DOWN);
  }
  stopTimer();
}

void XTPlayerView::OnCompleteCountDown() {
  ticking.stop();
  stopTimer();
}

}  // namespace veska
