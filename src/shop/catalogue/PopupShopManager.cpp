/*
 * Offers chips and gems in two halves of a ShopFrame, switched by tabs. Prices are requested when
 * the popup is made, Show() picks the tab and opens the frame, and the frame calls
 * buildPriceLists() to build from what is stored by then.
 */
#include "shop/catalogue/PopupShopManager.h"

#include "core/state/GameHelper.h"
#include "shop/purchase/PanelLichSuNap.h"

namespace veska {

void PopupShopManager::requestPriceLists() {
  priceLists().chips.RequestAPI();
  priceLists().gems.RequestAPI();
}

PopupShopManager::PopupShopManager(Node root) : ShopFrame(root, Pending::Recorded) {
  chipTab.onChange([this](bool on) { PanelBuyChip.root.show(on); });
  gemTab.onChange([this](bool on) { PanelBuyGem.root.show(on); });
  onClick("panel/history", [root] { spawn<PanelLichSuNap>(root); });
  requestPriceLists();
}

void PopupShopManager::Init(Callback<> redraw, Callback<> backClick, bool backClicks) {
  callBackShopCard = std::move(redraw);
  panel.set("closesSilently", !backClicks);
  panel.onClose(std::move(backClick));
}

void PopupShopManager::Show(bool ByGem) {
  (ByGem ? gemTab : chipTab).setOn();
  // The service is asked only while payment is not enabled and VersionPayment is set; otherwise
  // the lists are built at once.
  open(!gameHelper().EnablePayment && gameHelper().VersionPayment);
}

void PopupShopManager::buildPriceLists() {
  const PriceLists& lists = priceLists();
  const std::optional<PaymentRateTable>& chips = lists.chips.table();
  // The chip list decides for both halves: until it is stored, the gem half is not built either.
  if (!chips) return;
  PanelBuyChip.build(*chips);
  if (const std::optional<PaymentRateTable>& gems = lists.gems.table()) PanelBuyGem.build(*gems);
}

}  // namespace veska
