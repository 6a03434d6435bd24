/*
 * Reads each chip's amount from its own text, so the scene alone decides which stakes exist, and
 * marks every chip but the chosen one as covered.
 */
#include "minigames/common/StakeSelector.h"

#include "minigames/common/TXUtil.h"

namespace veska {

StakeSelector::StakeSelector(Node root) : Component(root) {
  for (const Node& child : root.children()) {
    const std::optional<Money> stake = TXUtil::ConvertShortTextToMoney(child.get("amount").toString());
    if (!stake) continue;  // the row's repeater
    BetButtons[*stake] = child;
    Button(child).onClick([this, stake] { OnBetMoneyButtonClick(*stake); });
  }
  // Needs at least one chip with a readable amount.
  OnBetMoneyButtonClick(BetButtons.begin()->first);
}

void StakeSelector::OnBetMoneyButtonClick(Money stake) {
  chosen = stake;
  for (const auto& [amount, button] : BetButtons) button.set("covered", amount != stake);
}

}  // namespace veska
