/*
 * Writes one side's figures and moves its win label. It keeps no numbers, so the caller passes
 * them again at each change, and writes the win before raising it.
 */
#include "minigames/taixiumini/LuckySideView.h"

#include "minigames/taixiumini/LuckyRecords.h"

namespace veska {
namespace {

constexpr QColor kChosenColour(250, 142, 22);

}  // namespace

LuckySideView::LuckySideView(Node root, Callback<> onChoose) : Component(root) { button.onClick(onChoose); }

void LuckySideView::showFigures(double stakes, double players, double ownStake) const {
  total.setText(luckyAmountText(stakes));
  totalUser.setText(luckyAmountText(players));
  totalUserBet.setText("$" + luckyAmountText(ownStake));
}

void LuckySideView::setChosen(bool chosen) const {
  totalUserBet.setColour(chosen ? kChosenColour : QColor(Qt::white));
  border.show(chosen);
  button.show(!chosen);
}

void LuckySideView::showComposed(std::optional<double> amount) const {
  bet.setText(amount ? luckyAmountText(*amount) : "...");
}

void LuckySideView::writeWin(double amount) const { winMoney.setText("+$" + luckyAmountText(amount)); }

Task LuckySideView::raiseWin() {
  const double x = winMoney.position().x();
  // Every rise starts again from -250, since the last one left the label at -50. The two moves
  // take 3 seconds together, and x never changes.
  winMoney.setPosition({x, -250});
  co_await animate(winMoney).moveTo({x, -100}, 2.5).ease(Ease::OutExpo);
  co_await animate(winMoney).moveTo({x, -50}, 0.5).ease(Ease::Linear);
}

}  // namespace veska
