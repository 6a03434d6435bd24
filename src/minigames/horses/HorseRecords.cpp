/*
 * Turns the horse room's replies into plain values: a finishing order, the board's slots with
 * their ratios, the recent winners and the stakes by slot. An order got from read() has been
 * checked, so winningSlot() can use the first two horses without a test of its own.
 */
#include "minigames/horses/HorseRecords.h"

#include "engine/Markup.h"

namespace veska {

std::optional<FinishingOrder> FinishingOrder::read(const GamePacket& reply) {
  FinishingOrder order;
  const auto& horses = order.horses = reply.GetIntArray("horsewin");
  const auto exists = [](int horse) { return horse >= 1 && horse <= kHorseCount; };
  // The size is tested first because the next test reads the first two entries.
  if (horses.size() < 2 || horses[0] == horses[1] || !std::ranges::all_of(horses, exists)) return {};
  return order;
}

int FinishingOrder::rankOf(int horse) const {
  // In the order 4, 2, 6 horse 6 stands at index 2, which gives rank 3.
  const auto found = std::ranges::find(horses, horse);
  return found == horses.end() ? 0 : static_cast<int>(found - horses.begin()) + 1;
}

QString FinishingOrder::winningSlot() const {
  // Sorting the two leaders makes 5 before 2 and 2 before 5 the same slot, "2-5".
  const auto [lower, higher] = std::minmax(horses[0], horses[1]);
  return QString("%1-%2").arg(lower).arg(higher);
}

HorseBoard HorseBoard::read(const GamePacket& reply) {
  HorseBoard board;
  for (const HorseBet& entry : readHorseBets(reply.GetSFSArray("board_bet"))) {
    board.ratios.push_back({entry.slot, entry.ratio});
  }
  board.totals = readStakesBySlot(reply.GetSFSObject("uBets"));

  const QStringList pairs = reply.GetStringArray("slot_win_history");
  const std::vector<int> ratios = reply.GetIntArray("slot_win_ratio_history");
  // The two lists are matched by index up to the end of the shorter one: five pairs with three
  // ratios give three winners.
  for (qsizetype i = 0; i < std::min(pairs.size(), qsizetype(ratios.size())); ++i) {
    board.recentWinners.push_back({pairs[i], ratios[i]});
  }
  return board;
}

std::vector<HorseBet> readHorseBets(const ParamArray& entries) {
  std::vector<HorseBet> bets;
  for (int i = 0; i < entries.Size(); ++i) {
    const ParamObject bet = entries.GetSFSObject(i);
    bets.push_back({bet.GetString("slot"), bet.GetInt("ratio"), bet.GetLong("chip"), bet.GetLong("chipwin")});
  }
  return bets;
}

std::map<QString, Money> readStakesBySlot(const ParamObject& stakes) {
  std::map<QString, Money> bySlot;
  for (const QString& slot : stakes.GetKeys()) bySlot[slot] = stakes.GetLong(slot);
  return bySlot;
}

QString winnerText(const SlotRatio& winner) {
  // The slot is escaped because the text around it is markup, and a slot holding a tag would
  // otherwise change it.
  return escapeMarkup(winner.slot) + "<color=red>  x" + QString::number(winner.ratio) + "</color>";
}

}  // namespace veska
