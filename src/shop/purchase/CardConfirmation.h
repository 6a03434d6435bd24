// Has the player confirm a card's face value before it is charged.
#pragma once

#include "engine/Component.h"
#include "shop/purchase/CardForm.h"

namespace veska {

class CardConfirmation : public Component {
 public:
  static constexpr auto kScene = "shop/purchase/CardConfirmation.qml";

  explicit CardConfirmation(Node root) : Component(root) {
    onClick("back", [root] { root.hide(); });
  }

  // Closes on either answer. A new question drops the action of the one before.
  void ask(const PhoneCard& card, Callback<const PhoneCard&> send) {
    txtConfrimPrice.setText(faceValueText(card.price));
    onClick("send", [this, card, send] { root.hide(), send(card); });
    Popup(root).open();
  }

 private:
  Label txtConfrimPrice = part("price");
};

}  // namespace veska
