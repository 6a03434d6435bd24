// The shop for fortune sticks, by store purchase or phone card.
#pragma once

#include "shop/purchase/PopupCardControll.h"

namespace veska {

class ShopBoiToan : public Component {
 public:
  // The card popup opens in `screen`.
  ShopBoiToan(Node root, Node screen, Callback<> sticksChanged);

  void Show();

 private:
  void BuyInAppOnClick();
  void BuyTheCaoOnClick();
  void showReply(const QString& text);

  Node theCao = part("byCard");  // "thẻ cào": a phone card
  Lazy<PopupCardControll> popupBuyWithCard;
  Callback<> sticksChanged;
};

}  // namespace veska
