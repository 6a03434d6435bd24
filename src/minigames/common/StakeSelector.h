// The row of chips with which the player chooses the amount of the next bet. It starts on the first.
#pragma once

#include "engine/Component.h"
#include "engine/OrderedMap.h"
#include "engine/Text.h"

namespace veska {

class StakeSelector : public Component {
 public:
  explicit StakeSelector(Node root);

  Money ChoosingBetMoney() const { return chosen; }
  // Where a chip of this stake starts its flight; an empty handle for an amount that the row lacks.
  Node buttonOf(Money stake) const { return BetButtons.value(stake); }

 private:
  void OnBetMoneyButtonClick(Money stake);

  OrderedMap<Money, Node> BetButtons;
  Money chosen = 0;
};

}  // namespace veska
