// The first picture, shown for the moment it takes to build the login scene.
#pragma once

#include "app/login/LoginController.h"
#include "core/ui/Scenes.h"

namespace veska {

class SplashController : public Component {
 public:
  static constexpr auto kScene = "app/login/SplashScene.qml";

  // The login's types load while the splash is painted and drawn.
  explicit SplashController(Node root) : Component(root) { stage().prepare(LoginController::kScene); }

 private:
  void onStart() override { ChangeScene(GameScene::LoginScene); }
};

}  // namespace veska
