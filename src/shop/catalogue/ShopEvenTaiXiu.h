// The shop of the Tài xỉu event: chips only, from a price list of its own.
#pragma once

#include "shop/catalogue/ShopFrame.h"

namespace veska {

class ShopEvenTaiXiu : public ShopFrame {
 public:
  static constexpr auto kScene = "shop/catalogue/ShopEvenTaiXiu.qml";

  explicit ShopEvenTaiXiu(Node root);

  void OpenShop();

 private:
  void buildPriceLists() override;

  ShopHalf& PanelBuyChip = addHalf("panel/chipHalf", Currency::Chips);
};

}  // namespace veska
