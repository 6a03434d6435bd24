// How the Mậu binh room plays a result back: instant wins and invalid hands, the three rows, the aces, the total.
#include "rooms/maubinh/MBInGameController.h"

namespace veska {
namespace {

constexpr Seconds TIME_PHASE = 5;

Wait phaseDelay(bool hasSomethingToShow) { return hasSomethingToShow ? seconds(TIME_PHASE) : nextFrame(); }

}  // namespace

Task MBInGameController::PushFinishGame(MBResultInfo info) {
  result = std::move(info);
  stopArranging();
  part("tableState").hide();
  for (MBPlayerView* seat : InfoAllView) seat->hand.setEnlarged(true);
  forEachOutcome([](MBPlayerView& seat, const Outcome& outcome) { seat.hand.draw(outcome.hand); });

  PhaseWinLose();
  co_await phaseDelay(result.hasWinOrFail);
  const bool comparesRows = result.comparedCount > 1;
  for (int row = 0; row < kMBRows; ++row) {
    if (comparesRows) PhaseRow(row);
    co_await phaseDelay(comparesRows);
  }
  PhaseChiAt();
  co_await phaseDelay(result.players.size() > 1);
  PhaseTotal();
  co_await seconds(TIME_PHASE);
}

// Seats are looked up anew in each phase, since one may change hands during the display.
void MBInGameController::forEachOutcome(const std::function<void(MBPlayerView&, const Outcome&)>& show) {
  for (const Outcome& outcome : result.players) {
    if (MBPlayerView* seat = viewOf(outcome.sfsId)) show(*seat, outcome);
  }
}

void MBInGameController::PhaseWinLose() {
  forEachOutcome([](MBPlayerView& seat, const Outcome& outcome) {
    if (!outcome.wonOutright && !outcome.failed) return;
    seat.hand.setFaceUp(true);
    seat.hand.root.show();
    seat.rows.Enable(true);
    if (outcome.wonOutright) seat.rows.labels().ShowValueWin(MBVerdict::of(outcome.hand).win);
    if (outcome.failed) seat.rows.labels().ShowValueFail();
  });
}

void MBInGameController::PhaseRow(int row) {
  forEachOutcome([&](MBPlayerView& seat, const Outcome& outcome) {
    if (!outcome.compared) return;
    seat.rows.Enable(true);
    seat.rows.ShowResultRow(row, moneyOf(outcome.rowChi[row]));
    const MBVerdict types = MBVerdict::of(outcome.hand);
    if (outcome.failed || types.status == MBVerdict::Status::Unknown) return;
    seat.hand.root.show();
    seat.hand.presentRow(row);
    seat.rows.ShowValueRow(row, types.rows[row]);
  });
}

// "Chi Át": the score for aces. The hand of a player who was compared with nobody stays hidden.
void MBInGameController::PhaseChiAt() {
  forEachOutcome([this](MBPlayerView& seat, const Outcome& outcome) {
    seat.hand.restore();
    seat.hand.setFaceUp(true);
    if (result.comparedCount == 0) seat.hand.root.show();
    if (!outcome.failed) seat.hand.dimAllButAces();
    seat.rows.showAces(moneyOf(outcome.aceChi));
  });
}

void MBInGameController::PhaseTotal() {
  forEachOutcome([](MBPlayerView& seat, const Outcome& outcome) {
    seat.hand.restore();
    seat.rows.showTotal(outcome.change);
    seat.SetEnableDie(outcome.died && !outcome.failed);
  });
  settleBalances();
}

void MBInGameController::settleBalances() {
  forEachOutcome([this](MBPlayerView& seat, const Outcome& outcome) {
    if (outcome.balance && isJoined(seat)) seat.UpdateChip(*outcome.balance);
  });
  result = {};
}

// A display that the next deal cuts short has not reached the balances yet.
void MBInGameController::OnFinishResult() {
  settleBalances();
  for (MBPlayerView* seat : InfoAllView) {
    seat->clearHand();
    seat->hand.setEnlarged(false);
  }
  ShowTableState("Chờ bắt đầu ván mới");
}

Money MBInGameController::moneyOf(Money chi) const {
  Money money = 0;
  return __builtin_mul_overflow(CASH_IN, chi, &money) ? 0 : money;
}

}  // namespace veska
