/*
 * Makes the client's scenes, modules and overlays known and opens the first scene. startClient
 * registers them all before it asks for the splash scene, so that no scene is looked up before it
 * has its controller. The registrations also decide what the home screen offers: it answers a game
 * whose scene is not registered with an alert and asks the server for nothing, and it leaves out
 * the news when that module is missing. startServices and prepareClient are steps of their own,
 * which startClient does not call.
 */
#include "app/Client.h"

#include "app/home/HomeControllerV2.h"
#include "app/lobby/LobbyController.h"
#include "app/login/DataFolderWatch.h"
#include "app/login/LoginController.h"
#include "app/login/SplashController.h"
#include "core/ui/AlertController.h"
#include "core/ui/BaseController.h"
#include "core/ui/DontDestroyManager.h"
#include "core/ui/Scenes.h"
#include "estate/Estate.h"
#include "events/Events.h"
#include "lottery/Lottery.h"
#include "minigames/baucua/BauCuaRoomController.h"
#include "minigames/horses/DuanguaController.h"
#include "minigames/piggy/EvenDapHeo.h"
#include "minigames/taixiu/TaiXiuRoomController.h"
#include "minigames/taixiumini/LuckyController.h"
#include "minigames/xeng/XengController.h"
#include "rooms/bacay/BaiCaoRoomController.h"
#include "rooms/maubinh/MBInGameController.h"
#include "rooms/phom/PhomRoomController.h"
#include "rooms/tlmn/TLMNRoomController.h"
#include "rooms/xito/StudRooms.h"
#include "shop/MoneyServices.h"
#include "shop/Shop.h"
#include "social/Chat.h"
#include "social/Clan.h"
#include "social/ProfileScreens.h"

namespace veska {

QString applicationVersion() { return VESKA_VERSION; }

// Takes the text before the first dot, so "1.30" gives 1. A version that does not start with a
// plain number gives 0.
int majorVersion() { return applicationVersion().section('.', 0, 0).toInt(); }

void registerFeatures() {
  // Called for its effect alone: the instance exists before the scenes that use it.
  DontDestroyManager::instance();
  registerScene<SplashController>(GameScene::SplashScene);
  registerScene<LoginController>(GameScene::LoginScene);
  registerScene<HomeControllerV2>(GameScene::HomeSceneV2);
  registerScene<LobbyController>(GameScene::WaitingRoom);
  registerChat();
  registerClans();
  registerProfileScreens();
  registerEstate();
  registerItemsAndMarriage();
  registerEvents();
  registerScene<LuckyController>(GameScene::TaiXiuMiniScene);
  registerScene<DuanguaController>(GameScene::DuaNguaScence);
  registerScene<TaiXiuRoomController>(GameScene::TaiXiuScene);
  registerScene<BauCuaRoomController>(GameScene::BauCuaScene);
  registerModule<EvenDapHeo>(Modules::DapHeo);
  registerLottery();
  registerMoneyServices();
  registerPhom();
  registerShop();
  registerStudRooms();
  registerScene<BaiCaoRoomController>(GameScene::BaiCaoScence);
  registerScene<MBInGameController>(GameScene::MBScene);
  registerTienLen();
  registerXeng();
}

void startServices() {
  AlertController::api();
  persistent<DataFolderWatch>();
  startChat();
}

void prepareClient() { stage().prepare(SplashController::kScene); }

void startClient() {
  registerFeatures();
  ChangeScene(GameScene::SplashScene);
}

}  // namespace veska
