// The home screen's ways to get, move and spend money.
#include "app/home/HomeSection.h"
#include "app/home/HomeSections.h"
#include "shop/exchange/PopupExchangeManager.h"
#include "shop/rewards/GiftCode.h"
#include "shop/rewards/PopupVideoReward.h"
#include "shop/rewards/VideoAdsManager.h"

namespace veska {
namespace {

// The constructor binds every button here by name. The exchange and gift code popups are Lazy and
// come into being when first used, while the video reward popup is spawned together with the
// section.
class MoneySection : public HomeSection {
 public:
  MoneySection(Node root, HomeControllerV2& home) : HomeSection(root, home) {
    bind("shop", [&home] { home.ShopOnClick(); });
    bind("freeChips", [this] { videoReward.Show(); });
    bind("menu/video", [] { VideoAdsManager::Instance().ShowAds(); });
    bindModule("topUpRewards", Modules::NapTichLuy);

    bind("menu/exchange", [this] { exchange->Show(); });
    bindScene("giveChips", GameScene::ChangeChipScene);
    bind("menu/changeGem", [] { ChangeScene(GameScene::ChipToGemScene); });
    bindModule("menu/giveGems", Modules::ChangeGem);
    bindModule("menu/loan", Modules::UngTien);
    bindModule("menu/goodsShop", Modules::ShopPhongThuy);
    bind("menu/giftCode", [this] { giftCode->Show(); });
    videoReward.initFirstTime();
  }

 private:
  // Handed to the Lazy as its set-up step, so the callbacks are in place before the popup is
  // shown: one reports an exchange to the home controller, the other hides the popup itself.
  void prepareExchange(PopupExchangeManager& popup) {
    popup.Init({&home, &HomeControllerV2::OnExChanged}, {&popup, &PopupExchangeManager::Hide});
  }

  // Member initialisers run before the constructor's body, so this reference is already bound when
  // the body calls initFirstTime().
  PopupVideoReward& videoReward = spawn<PopupVideoReward>(popups, part("freeChips"));
  Lazy<PopupExchangeManager> exchange{popups, std::bind_front(&MoneySection::prepareExchange, this)};
  Lazy<GiftCode> giftCode{popups};
};

}  // namespace

void attachMoneySection(HomeControllerV2& home) { attachTo<MoneySection>(home.root, home); }

}  // namespace veska
