// Invites a player who has never paid to the shop.
#pragma once

#include "engine/Component.h"

namespace veska {

class PopupFirstTimePurchase : public Component {
 public:
  static constexpr auto kScene = "shop/rewards/PopupFirstTimePurchase.qml";

  explicit PopupFirstTimePurchase(Node root) : Component(root) { Popup(root).hideOnClose(); }

  void Show(Callback<> openShop) {
    onClick("buy", [this, openShop] {
      root.hide();
      openShop();
    });
    root.show();
  }
};

}  // namespace veska
