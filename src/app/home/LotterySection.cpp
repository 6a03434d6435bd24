// The lottery and the fortune sticks on the home screen.
#include "app/home/HomeSection.h"
#include "app/home/HomeSections.h"
#include "core/net/CommandKey.h"
#include "core/net/Messages.h"
#include "core/state/GameHelper.h"
#include "core/ui/LoadingManager.h"
#include "lottery/Lottery.h"
#include "lottery/PopupLotteryManager.h"

namespace veska {
namespace {

// Opens the lottery over the home screen in two steps: the button asks to join as a game's tile
// does, and the popup is set up once the server reports the table joined. The loading cover that
// went up with the request comes down here.
class LotterySection : public HomeSection {
 public:
  LotterySection(Node root, HomeControllerV2& home) : HomeSection(root, home) {
    bind("lottery", [&home] { home.RequestJoinGameLobbyRoom(GAMEID::Lottery); });
    bind("menu/fortune", [] {
      LoadingManager::ENABLE(true);
      ChangeScene(kFortuneScene);
    });
    listen(Tag::GameController, &LotterySection::OnSFSResponse);
  }

 private:
  void OnSFSResponse(const GamePacket& packet) {
    if (packet.cmd != CommandKey::JOIN_GAME_ROOM || gameHelper().currentGid != GAMEID::Lottery) return;
    // An event's table belongs to the tournament's game, which the home screen opens as a scene.
    if (packet.GetBool("is_room_event")) return;
    LoadingManager::ENABLE(false);
    // The button is handed over before Init runs.
    lottery->BtnLottery = part("lotteryResults");
    lottery->Init();
  }

  Lazy<PopupLotteryManager> lottery{popups};
};

}  // namespace

void attachLotterySection(HomeControllerV2& home) { attachTo<LotterySection>(home.root, home); }

}  // namespace veska
