// The mini games that open from the home screen without a waiting room.
#include "app/home/HomeSection.h"
#include "app/home/HomeSections.h"
#include "minigames/slot/SlotController.h"

namespace veska {
namespace {

class MiniGameSection : public HomeSection {
 public:
  MiniGameSection(Node root, HomeControllerV2& home) : HomeSection(root, home) {
    bindScene("taixiumini", GameScene::TaiXiuMiniScene);

    bindScene("xeng", GameScene::XengHoaQua);
    bind("slot", [this] { SlotMachine->Show(); });

    bindModule("piggyBank", Modules::DapHeo);
    bindNotOpenYet("specialWheel");
    bindNotOpenYet("cardWheel");
  }

 private:
  Lazy<SlotController> SlotMachine{popups};
};

}  // namespace

void attachMiniGameSection(HomeControllerV2& home) { attachTo<MiniGameSection>(home.root, home); }

}  // namespace veska
