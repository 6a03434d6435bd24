// The mini games that open from the home screen without a waiting room.
#include "app/home/HomeSection.h"
#include "app/home/HomeSections.h"
#include "core/net/CommandKey.h"
#include "core/net/Messages.h"
#include "minigames/slot/SlotController.h"
#include "minigames/wheels/PopupCardWheelManager.h"
#include "minigames/wheels/PopupSpecialWheelManager.h"

namespace veska {
namespace {

class MiniGameSection : public HomeSection {
 public:
  MiniGameSection(Node root, HomeControllerV2& home) : HomeSection(root, home) {
    bindScene("taixiumini", GameScene::TaiXiuMiniScene);

    bindScene("xeng", GameScene::XengHoaQua);
    bind("slot", [this] { SlotMachine->Show(); });

    bindModule("piggyBank", Modules::DapHeo);
    bind("specialWheel", [this] { specWheel->showPopupSpecWhell(); });
    bind("cardWheel", [this] {
      cardWheel->Init({this, &MiniGameSection::BtnBackCardWheelOnClick});
      cardWheel->Show();
    });
    listen(Tag::GameController, &MiniGameSection::forwardWheelReply);
  }

 private:
  void forwardWheelReply(const GamePacket& packet) {
    PopupSpecialWheelManager* wheel = specWheel.ifCreated();
    if (!wheel) return;
    if (packet.cmd == CommandKey::GET_SPEC_WHEEL) wheel->resGetSpecWheel(packet);
    if (packet.cmd == CommandKey::START_ROLL_SPEC_WHEEL) wheel->onStartWheelResponse(packet);
  }

  void BtnBackCardWheelOnClick() {
    cardWheel->Hide();
    home.UpdateInfoUser();
  }

  Lazy<SlotController> SlotMachine{popups};
  Lazy<PopupSpecialWheelManager> specWheel{popups};
  Lazy<PopupCardWheelManager> cardWheel{popups};
};

}  // namespace

void attachMiniGameSection(HomeControllerV2& home) { attachTo<MiniGameSection>(home.root, home); }

}  // namespace veska
