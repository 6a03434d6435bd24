// The home screen's ways to get, move and spend money.
#include "app/home/HomeSection.h"
#include "app/home/HomeSections.h"

namespace veska {
namespace {

class MoneySection : public HomeSection {
 public:
  MoneySection(Node root, HomeControllerV2& home) : HomeSection(root, home) {
    bind("shop", [&home] { home.ShopOnClick(); });
    bindNotOpenYet("freeChips");
    bindNotOpenYet("menu/video");
    bindModule("topUpRewards", Modules::NapTichLuy);

    bindNotOpenYet("menu/exchange");
    bindScene("giveChips", GameScene::ChangeChipScene);
    bind("menu/giveGems", [] { ChangeScene(GameScene::ChipToGemScene); });
    bindModule("menu/changeGem", Modules::ChangeGem);
    bindModule("menu/loan", Modules::UngTien);
    bindModule("menu/goodsShop", Modules::ShopPhongThuy);
    bindNotOpenYet("menu/giftCode");
  }
};

}  // namespace

void attachMoneySection(HomeControllerV2& home) { attachTo<MoneySection>(home.root, home); }

}  // namespace veska
