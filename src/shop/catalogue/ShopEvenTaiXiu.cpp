/*
 * Sells the event's chips through a single ShopFrame half. OpenShop() requests the event's prices
 * if they are not stored and opens the frame, which calls buildPriceLists() to fill the half.
 */
#include "shop/catalogue/ShopEvenTaiXiu.h"

#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"

namespace veska {

ShopEvenTaiXiu::ShopEvenTaiXiu(Node root) : ShopFrame(root, Pending::NotRecorded) {
  panel.onClose([this] { Hide(); });
  if (myInfo().PC_VERSION) PanelBuyChip.offerCardsOnly();
}

void ShopEvenTaiXiu::OpenShop() {
  priceLists().eventChips.RequestAPI();
  open(!gameHelper().EnablePayment);
}

void ShopEvenTaiXiu::buildPriceLists() {
  if (const auto& table = priceLists().eventChips.table()) PanelBuyChip.build(*table, /*bonusInStore=*/false);
}

}  // namespace veska
