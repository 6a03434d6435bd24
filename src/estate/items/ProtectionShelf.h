// The item shop's protective ("avoid") items, which turn a throw back, and the box that sells one for some days.
#pragma once

#include "core/state/ShopItems.h"
#include "engine/Component.h"

namespace veska {

class ProtectionShelf : public Component {
 public:
  ProtectionShelf(Node root, Node box);

  void InitScroll_AvoidItem();

  // After an item bought for chips.
  Callback<> onBought;

 private:
  void avoidItemClick(const AvoidItem& item);
  void SetPriceToItem(const AvoidItem& item);
  void OnClickBuyItem(const QString& name, int days, Money chips);
  void BuyItemAvoidBuyChip(int days);
  void buyInStore(int days, const QString& price);

  List list = root;
  Popup PannelBuyAvoidItem;
  Popup BuyTypePopup;
  int curItemAvoid = 0;
};

}  // namespace veska
