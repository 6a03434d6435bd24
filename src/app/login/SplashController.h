// The first picture, shown for the moment it takes to build the login scene.
#pragma once

#include "core/ui/Scenes.h"

namespace veska {

class SplashController : public Component {
 public:
  static constexpr auto kScene = "app/login/SplashScene.qml";

  explicit SplashController(Node root) : Component(root) {}

 private:
  void onStart() override { ChangeScene(GameScene::LoginScene); }
};

}  // namespace veska
