// The panel of a dice room that shows the last finished round: its dice and the player's bets in it.
#pragma once

#include "engine/Component.h"
#include "minigames/common/DiceRound.h"
#include "minigames/common/DiceSprites.h"

namespace veska {

class DiceHistoryPanel : public Component {
 public:
  static constexpr auto kScene = "minigames/common/DiceHistoryPanel.qml";

  void UpdateHistory(const DiceRound& round);
  void Show();
  void Hide() { root.hide(); }

 protected:
  DiceHistoryPanel(Node root, DiceSprites sprites);

  virtual QString nameOfBet(int type) const = 0;
  // What is said in place of the bets of a round with these dice, if anything.
  virtual QString remarkOn(const Dice&) const { return {}; }

 private:
  QString message() const;
  void listBets(std::vector<BetOutcome> bets);
  void ShowItem(const BetOutcome& bet);

  DiceSprites sprites;
  std::optional<DiceRound> lastRound;
  Node HistoryList = part("bets");
  List rows = part("rows");
  Label Message = part("remark");
  Label TotalBet = part("totalBet");
  Label TotalGet = part("totalWon");
};

}  // namespace veska
