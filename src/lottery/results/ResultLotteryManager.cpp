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
  bets = reply.bets;
  if (reply.state && (reply.state != BetState::Drawn || !bets.empty())) StateBet = *reply.state;
  CheckOnPanelResult();
}

void ResultLotteryManager::CheckOnPanelResult() {
  OnThangThua = true;
  PanelResultInfo.root.hide();
  PanelBetToDay.show();
  const bool IsBet = StateBet != BetState::NoBets;
  header.show(IsBet);
  notice.setText(IsBet ? "" : "HÔM NAY BẠN CHƯA ĐẶT CƯỢC");
  List_BetToDay.clear();
  for (const LotteryBet& bet : bets) addRow(bet);
}

void ResultLotteryManager::addRow(const LotteryBet& bet) {
  const Node row = List_BetToDay.addRow();
  const bool drawn = StateBet == BetState::Drawn;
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
}

void ResultLotteryManager::BtnThangThuaOnClick(const LotteryBet& bet) {
  if (!bet.iwin) return;
  BtnWatchResult6DayOnClick();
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
  CheckOnPanelResult();
}

}  // namespace veska
