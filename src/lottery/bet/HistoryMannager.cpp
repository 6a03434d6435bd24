/*
 * Keeps two bet lists and draws one of them at a time. Show only sends the requests; the replies
 * fill DicBet and DicTen, and CheckShowItemTenDay draws from these. An empty optional means that
 * there are no bets and brings up the notice.
 */
#include "lottery/bet/HistoryMannager.h"

#include "core/net/CommandKey.h"
#include "core/text/Utilities.h"

namespace veska {

HistoryMannager::HistoryMannager(Node root) : Component(root) {
  onClick("today", [this] { CheckShowItemTenDay(false); });
  onClick("tenDays", [this] { CheckShowItemTenDay(true); });
}

void HistoryMannager::Show() {
  askLottery(CommandKey::ResultBet);
  askLottery(LotteryCommand::History);
  logLine("da gui LotteryHistory");
  TxtNotification.hide();
  BtnBetHistory.setOn();
  root.show();
}

void HistoryMannager::Hide() {
  // Show does not redraw, so the panel is left on today's list for its next opening.
  CheckShowItemTenDay(false);
  root.hide();
}

void HistoryMannager::SetDataBet(const TodaysBets& reply) {
  // A reply without a state keeps the list already held; only NoBets empties it.
  if (reply.state) DicBet = reply.state == BetState::NoBets ? std::nullopt : std::optional(reply.bets);
  CheckShowItemTenDay(false);
}

// Stores the list without drawing it; a click on the ten-day tab does that. A packet without the
// key counts as no bets.
void HistoryMannager::SetDataTenDay(const GamePacket& packet) {
  constexpr auto kKey = "LotteryHistory";
  DicTen = packet.ContainKey(kKey) ? std::optional(LotteryBet::parseAll(packet, kKey)) : std::nullopt;
}

void HistoryMannager::CheckShowItemTenDay(bool tenDays) {
  const auto& bets = tenDays ? DicTen : DicBet;
  // Today's list also comes back by itself with each of its replies, and its tab must come with it.
  (tenDays ? Btn10DayHistory : BtnBetHistory).setOn();
  root.set("tenDays", tenDays);
  HistoryList.clear();
  TxtNotification.setText(tenDays ? "10 NGÀY GẦN NHẤT BẠN CHƯA BẶT CƯỢC" : "HÔM NAY BẠN CHƯA BẶT CƯỢC");
  TxtNotification.show(!bets);
  if (!bets) return;

  for (const LotteryBet& bet : *bets) {
    // Captures the bet by copy, so a row does not depend on the stored list, which a later reply
    // replaces.
    HistoryList.add([=](const Node& row) {
      const auto type = lotteryBetType(bet.Type);
      Label(row.part("date")).setText(bet.Date);
      Label(row.part("type")).setText(!tenDays ? GetStringTypeByIndex(bet.Type) : type ? betKind(*type).name : "");
      Label(row.part("number")).setText(bet.SoDanh);
      Label(row.part("stake")).setText(Utilities::GetStringMoneyByLong(bet.TienCuoc));
      // A negative win is shown as 0.
      Label(row.part("won")).setText(Utilities::GetStringMoneyByLong(std::max<Money>(bet.TienThang, 0)));
    });
  }
}

}  // namespace veska
