// One half of the quick dice board, Tài or Xỉu: its figures, the stake being composed, and its win.
#pragma once

#include "engine/Component.h"

namespace veska {

class LuckySideView : public Component {
 public:
  LuckySideView(Node root, Callback<> onChoose);

  void showFigures(double stakes, double players, double ownStake) const;
  // The chosen side trades its button for a frame.
  void setChosen(bool chosen) const;
  // Without an amount: "...".
  void showComposed(std::optional<double> amount) const;
  void highlight(bool shown) const { effect.show(shown); }

  void writeWin(double amount) const;
  Task raiseWin();
  void clearWin() const { winMoney.setText({}); }

 private:
  Label total = part("total");
  Label totalUser = part("players");
  Label totalUserBet = part("own");
  Label bet = part("composed");
  Label winMoney = part("win");
  Node border = part("frame");
  Button button = part("choose");
  Node effect = part("effect");
};

}  // namespace veska
