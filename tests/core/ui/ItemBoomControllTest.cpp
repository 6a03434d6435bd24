#include "core/ui/ItemBoomControll.h"

#include "core/state/AssetBundleUltility.h"
#include "core/state/LoadBundleLogin.h"
#include "core/ui/SoundManager.h"
#include "support/ScreenTest.h"

namespace veska {
namespace {

constexpr Point kLeft{-540, 0}, kRight{540, 0};

// A reflection's effect hangs in the middle of the way; items fly through it from the left.
class ThrownItem : public ScreenTest {
 protected:
  ThrownItem() {
    EXPECT_TRUE(AssetBundleUltility::SaveFile(LoadBundleLogin::AssetName,
                                              Bundle::pack({{"0_efect", {{QImage::fromData(pngFile(Qt::yellow))}}}})));
    open(GameScene::TLMNScene);
    layer = look("thrownItems");
    spawn<ItemBoomControll>(layer, LOAIBOOM_PHANDAME, layer.worldPosition()).becomeEffect("0_efect");
  }

  // Whether the item landed with its sound.
  bool landsWithItsSound(int kind) {
    sounds.played.clear();
    spawn<ItemBoomControll>(layer, kind, layer.worldPosition() + kLeft).NemBoom(layer.worldPosition() + kRight, 1);
    advance(1.2);
    return sounds.played.contains(SoundManager::COITAU);
  }

  Node layer;
};

TEST_F(ThrownItem, AnEffectKnocksDownTheFirstItemThroughItAlone) {
  EXPECT_FALSE(landsWithItsSound(3));
  EXPECT_TRUE(landsWithItsSound(3));
}

}  // namespace
}  // namespace veska
