// The hammer shop: packs of silver or gold hammers, by store purchase or phone card.
#pragma once

#include "minigames/piggy/PigRecords.h"
#include "shop/purchase/PopupCardControll.h"

namespace veska {

class ShopPigController : public Component {
 public:
  // The card form opens under `popupLayer`. `bought` gets the new count of that pig's hammers.
  ShopPigController(Node root, Node popupLayer, Callback<Pig, int> bought);

  void open(Pig pig, const PigOffer& offer);
  bool isOpen() const { return TypeShop.has_value(); }
  void showCount(Pig pig, int hammers);

 private:
  void addRow(Pig pig, const ItemShopDapHeo& pack);
  void BuyTurnBuyInApp(Pig pig, const QString& storeId);
  void onStoreReply(Pig pig, const WebReply& reply);
  void ShowPanelCard(const QString& price, Pig pig);
  void ThoatPanelShop();

  Callback<Pig, int> bought;
  List ContentPanelShop = part("packs");
  Label txtCountHammerInShop = part("hammers");
  Lazy<PopupCardControll> PanelCard;
  std::optional<Pig> TypeShop;
};

}  // namespace veska
