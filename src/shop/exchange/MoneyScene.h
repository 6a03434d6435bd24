// What the chip gift and the chips-to-gems scenes share: they need a signed-in player, and lead back home.
#pragma once

#include "core/net/Messages.h"
#include "core/state/GameHelper.h"
#include "core/ui/LoadingManager.h"
#include "core/ui/PopupAlertManager.h"
#include "core/ui/Scenes.h"

namespace veska {

// Otherwise sends the player to the login scene.
inline bool requireLogin() {
  if (!gameHelper().IS_LOAD_LOGIN) ChangeScene(GameScene::LoginScene);
  return gameHelper().IS_LOAD_LOGIN;
}

class MoneyScene : public Component {
 protected:
  explicit MoneyScene(Node root) : Component(root) {
    onClick("back", [this] { BackToHome(); });
    listen<ConnectionLost>(Tag::GameController, [this](ConnectionLost) { popupAlert.ShowConnectionLost(); });
  }

  virtual void BackToHome() {
    LoadingManager::ENABLE(true);
    ChangeScene(GameScene::HomeSceneV2);
  }

 private:
  PopupAlertManager& popupAlert = attach<PopupAlertManager>("alert");
};

}  // namespace veska
