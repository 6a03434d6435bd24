/*
 * Keeps the last finished round and fills the panel from it. New dice are drawn at once, while the
 * remark or the bets are redrawn only if the panel is open, and otherwise when it is next shown.
 */
#include "minigames/common/DiceHistoryPanel.h"

namespace veska {

DiceHistoryPanel::DiceHistoryPanel(Node root, DiceSprites sprites) : Component(root), sprites(std::move(sprites)) {
  Popup(root).hideOnClose();
}

void DiceHistoryPanel::UpdateHistory(const DiceRound& round) {
  lastRound = round;
  for (int die = 0; die < std::ssize(round.dice); ++die) {
    Picture(part(QString("die%1").arg(die))).setSprite(sprites.Get(round.dice[die] - 1));
  }
  if (root.active()) Show();
}

void DiceHistoryPanel::Show() {
  const QString remark = message();
  root.show();
  Message.setText(remark);
  // While a remark shows, the list stays hidden, as its rows and totals may still be those of an
  // earlier round.
  HistoryList.show(remark.isEmpty());
  if (remark.isEmpty() && lastRound && lastRound->result) listBets(lastRound->result->bets);
}

QString DiceHistoryPanel::message() const {
  if (!lastRound) return "CHƯA XONG VÒNG ĐẦU TIÊN.";
  if (!lastRound->result) return "BẠN KHÔNG CHƠI VÒNG NÀY.";
  return remarkOn(lastRound->dice);
}

// A place that is named twice has one row, but both entries count in the totals.
void DiceHistoryPanel::listBets(std::vector<BetOutcome> bets) {
  // Sorting brings entries of one place together, since the loop compares only neighbours. It is
  // stable, so the server's first entry gives the row: stakes of 100 and 200 on one place show 100
  // there and 300 in the total.
  std::ranges::stable_sort(bets, {}, &BetOutcome::type);
  rows.clear();
  Money staked = 0, won = 0;
  std::optional<int> shownType;
  for (const BetOutcome& bet : bets) {
    if (std::exchange(shownType, bet.type) != bet.type) ShowItem(bet);
    staked = addMoney(staked, bet.stake);
    won = addMoney(won, bet.won);
  }
  TotalBet.setText(TXUtil::ConvertMoneyToText(staked));
  TotalGet.setText(TXUtil::ConvertMoneyToText(won));
}

void DiceHistoryPanel::ShowItem(const BetOutcome& bet) {
  rows.add([=, this](const Node& row) {
    Label(row.part("type")).setText(nameOfBet(bet.type));
    Label(row.part("bet")).setText(TXUtil::ConvertMoneyToText(bet.stake));
    Label(row.part("won")).setText(TXUtil::ConvertMoneyToText(bet.won));
  });
}

}  // namespace veska
