// The shop for chips and gems. A screen that hosts it calls requestPriceLists() when it is set up, and keeps
//   Lazy<PopupShopManager> shop{popupLayer, [this](auto& made) { made.Init(redraw, back); }};
#pragma once

#include "shop/catalogue/ShopFrame.h"

namespace veska {

class PopupShopManager : public ShopFrame {
 public:
  static constexpr auto kScene = "shop/catalogue/PopupShopManager.qml";
  // Fetches those that are not stored yet.
  static void requestPriceLists();

  explicit PopupShopManager(Node root);

  // `redraw` runs when balances may have changed. `backClick` is the close button, and should Hide() the shop; it
  // clicks where the host's way back does.
  void Init(Callback<> redraw, Callback<> backClick, bool backClicks = true);
  void Show(bool ByGem);

 private:
  void buildPriceLists() override;

  ShopHalf& PanelBuyChip = addHalf("panel/chipHalf", Currency::Chips);
  ShopHalf& PanelBuyGem = addHalf("panel/gemHalf", Currency::Gems);
  Toggle chipTab = part("panel/chipTab");
  Toggle gemTab = part("panel/gemTab");
};

}  // namespace veska
