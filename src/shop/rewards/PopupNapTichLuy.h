// The rewards for accumulated top-ups ("nạp tích lũy"): the total paid and the tiers that it unlocks.
#pragma once

#include "shop/rewards/BaseGiftReceive.h"

namespace veska {

class PopupNapTichLuy : public Component {
 public:
  static constexpr auto kScene = "shop/rewards/PopupNapTichLuy.qml";

  explicit PopupNapTichLuy(Node root);

 private:
  void showTiers(const QString& text);
  void CloseOnClick();

  Label txtCurMoney = part("total");
  List tiers = part("tiers");
  BaseGiftReceive& panelReceiveGift = attach<BaseGiftReceive>("gift");
};

}  // namespace veska
