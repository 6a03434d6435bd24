/*
 * Connects the money screens to the rest of the client in one call. Scenes and modules are entered
 * under the keys by which they are opened, and three overlay hooks get handlers, so callers can
 * start an ad, a first-purchase offer or a promotion through overlayHooks() without naming the
 * shop's classes.
 */
#include "shop/MoneyServices.h"

#include "core/ui/BaseController.h"
#include "core/ui/OverlayHooks.h"
#include "shop/bank/SafeBoxPopup.h"
#include "shop/bank/VayNoController.h"
#include "shop/exchange/ChangeChipController.h"
#include "shop/exchange/ChangeGemController.h"
#include "shop/exchange/ChipToGemController.h"
#include "shop/goods/ShopPhongThuy.h"
#include "shop/rewards/AlertPromotion.h"
#include "shop/rewards/PopupFirstTimePurchase.h"
#include "shop/rewards/PopupNapTichLuy.h"
#include "shop/rewards/VideoAdsManager.h"

namespace veska {

void registerMoneyServices() {
  registerScene<ChangeChipController>(GameScene::ChangeChipScene);
  registerScene<ChipToGemController>(GameScene::ChipToGemScene);
  registerModule<ChangeGemController>(Modules::ChangeGem);
  registerModule<PopupNapTichLuy>(Modules::NapTichLuy);
  registerModule<SafeBoxPopup>(SafeBoxPopup::kModule);
  registerModule<VayNoController>(Modules::UngTien);
  registerModule<ShopPhongThuy>(Modules::ShopPhongThuy);

  // The result is dropped: the call only brings the manager up at registration, before the first
  // showAds.
  VideoAdsManager::Instance();
  OverlayHooks& hooks = overlayHooks();
  hooks.showAds.set([](Callback<Money> done) { VideoAdsManager::Instance().ShowAds(done); });
  hooks.showFirstPurchase.set([](Callback<> buy) { persistent<PopupFirstTimePurchase>().Show(buy); });
  hooks.showPromotion.set([](Node parent) { spawn<AlertPromotion>(parent); });
}

}  // namespace veska
