/*
 * Switches between two views, today's bets and the draw sheet, with OnThangThua telling which is
 * in front. A reply fills one of two bet lists and sets StateBet; CheckOnPanelResult turns that
 * state into the flags by which OnPanelBetResult picks a list and rebuilds the rows. A click on a
 * winning row leads to the sheet, with the bet's digits coloured.
 */
#include "lottery/results/ResultLotteryManager.h"

#include "core/net/CommandKey.h"
#include "core/text/Utilities.h"
#include "engine/Markup.h"

namespace veska {

ResultLotteryManager::ResultLotteryManager(Node root, const DrawFeed& feed)
    : Component(root), PanelResultInfo(attach<DrawSheetView>("sheet", feed)) {
  onClick("sixDays", [this] { BtnWatchResult6DayOnClick(); });
}

void ResultLotteryManager::ShowPanelResult() {
  askLottery(CommandKey::ResultBet);
  root.show();
}

void ResultLotteryManager::SetBetResult(const TodaysBets& reply) {
  // Both lists are emptied at every reply, so at most one holds bets. A reply without a state thus
  // leaves no rows, while StateBet keeps its last value.
  ClearDicData();
  if (reply.state == BetState::Drawn) DicBetAfterResult = reply.bets;
  if (reply.state == BetState::Waiting) DicBetBeforResult = reply.bets;
  // A draw that names no bet leaves the state as it was.
  if (reply.state && (reply.state != BetState::Drawn || !reply.bets.empty())) StateBet = *reply.state;
  CheckOnPanelResult();
}

void ResultLotteryManager::CheckOnPanelResult() {
  switch (StateBet) {
    case BetState::NoBets: return OnPanelBetResult(false, false);
    case BetState::Waiting: return OnPanelBetResult(true, false);
    case BetState::Drawn: return OnPanelBetResult(true, true);
  }
}

void ResultLotteryManager::OnPanelBetResult(bool IsBet, bool IsHaveResult) {
  OnThangThua = true;
  PanelResultInfo.root.hide();
  PanelBetToDay.show();
  header.show(IsBet);
  notice.setText(IsBet ? "" : "HÔM NAY BẠN CHƯA ĐẶT CƯỢC");
  List_BetToDay.clear();
  // Without a bet only the notice remains; the rows were cleared above.
  if (!IsBet) return;
  for (const LotteryBet& bet : IsHaveResult ? DicBetAfterResult : DicBetBeforResult) addRow(bet, IsHaveResult);
}

void ResultLotteryManager::addRow(const LotteryBet& bet, bool drawn) {
  // The row and its button keep their own copy of the bet, since the next reply clears the lists.
  List_BetToDay.add([=, this](const Node& row) {
    // A bet counts as lost only after the draw; before it the row stays uncoloured and shows "?"
    // for outcome, win and count.
    const bool lost = drawn && !bet.iwin;
    const auto write = [&](const char* name, const QString& text) {
      const Label label = row.part(name);
      lost ? label.setColouredText("<color=#8E9292FF>" + escapeMarkup(text) + "</color>") : label.setText(text);
    };
    write("outcome", !drawn ? "?" : lost ? "Thua" : "Thắng");
    write("number", bet.SoDanh);
    write("type", GetStringTypeByIndex(bet.Type));
    write("stake", Utilities::GetStringMoneyByLong(bet.TienCuoc));
    write("won", drawn ? Utilities::GetStringMoneyByLong(bet.TienThang) : "?");
    write("count", drawn ? QString::number(bet.SolanXuatHien) : "?");

    const Button button = row.part("showHits");
    button.show(drawn);
    button.set("greyed", lost);
    button.onClick([this, bet] { BtnThangThuaOnClick(bet); });
  });
}

void ResultLotteryManager::BtnThangThuaOnClick(const LotteryBet& bet) {
  if (!bet.iwin) return;
  // Must come before the colouring: it draws day 0 afresh, which would wipe the marks. That day
  // counts as today's draw, the one the bet was settled on.
  BtnWatchResult6DayOnClick();
  // A type number that lotteryBetType does not know is searched as Lo2So.
  PanelResultInfo.HienThiSoTrung(bet.SoDanh, lotteryBetType(bet.Type).value_or(LotteryBetType::Lo2So));
}

void ResultLotteryManager::BtnWatchResult6DayOnClick() {
  OnThangThua = false;
  PanelBetToDay.hide();
  PanelResultInfo.root.show();
  PanelResultInfo.ShowResultDefault();
}

void ResultLotteryManager::BackUpInit() {
  root.hide();
  OnPanelBetResult(true, true);
}

}  // namespace veska
