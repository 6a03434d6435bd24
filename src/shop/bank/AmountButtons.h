// Binds the buttons of an AmountButtons.qml, each of which adds its amount to a sum.
#pragma once

#include "core/text/Utilities.h"
#include "engine/Widgets.h"

namespace veska {

inline void bindAmountButtons(const List& buttons, std::initializer_list<Money> amounts, Callback<Money> add) {
  for (const Money amount : amounts) {
    buttons.add([=](const Node& filled) {
      const Button button = filled;
      button.setText("+" + Utilities::GetStringMoneyByLongBigSmall(amount));
      button.onClick([add, amount] { add(amount); });
    });
  }
}

}  // namespace veska
