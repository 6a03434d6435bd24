/*
 * Connects the quick dice game to the player's account and the game server. On start it asks to
 * join the room, and it reads and writes the balance in myInfo, so the game plays for the same
 * chips as the rest of the program. It also opens the chat and reports a lost connection.
 */
#include "minigames/taixiumini/LuckyController.h"

#include "core/net/SFS.h"
#include "core/state/MyInfo.h"
#include "core/ui/AvatarView.h"
#include "core/ui/ChipLabels.h"
#include "core/ui/LoadingManager.h"
#include "core/ui/Scenes.h"
#include "core/ui/SoundManager.h"

namespace veska {

LuckyController::LuckyController(Node root) : LuckyGame(root) {
  onClick("openChat", [this] { chat.OpenChat(); });
  listen<ConnectionLost>(Tag::GameController, [this](ConnectionLost) {
    // A join request may still be waiting with the loading display on, and no reply to it can come
    // over a lost connection.
    LoadingManager::ENABLE(false);
    popupAlert.ShowConnectionLost();
  });
  RegistTextChip(txtChipUser);
  AvatarView(part("avatar")).showMe();
}

void LuckyController::onStart() {
  greet();
  RequestJoinTaiXiuMiniRoom();
}

// The first of these requests goes out before the join; the server sends the state again after it.
void LuckyController::reset() {
  requestState();
  LuckyGame::reset();
}

void LuckyController::RequestJoinTaiXiuMiniRoom() const {
  SoundManager::PlaySound(SoundManager::BUTTON_CLICK);
  SFS::Instance().RequestJoinGameLobbyRoom(GAMEID::TaiXiuMini);
  LoadingManager::ENABLE(true);
}

Money LuckyController::balance() const { return myInfo().CHIP(); }

void LuckyController::storeBalance(Money chips) { myInfo().setCHIP(chips); }

void LuckyController::onOtherReply(const GamePacket& packet) {
  // The scene changes only when the server reports the exit.
  if (packet.cmd == LuckyMiniCommandKey::USER_EXIT) ChangeScene(GameScene::HomeSceneV2);
}

}  // namespace veska
