// The base of one family's share of the home screen.
#pragma once

#include "app/home/HomeControllerV2.h"
#include "core/ui/BaseController.h"

namespace veska {

class HomeSection : public Component {
 protected:
  HomeSection(Node root, HomeControllerV2& home) : Component(root), home(home) {}

  // Each binds a button of the home scene. One in the fold-out menu ("menu/…") is bound when the menu is made, and
  // also closes the menu.
  void bind(const QString& button, std::function<void()> action);
  void bindModule(const QString& button, const QString& module);
  void bindScene(const QString& button, GameScene scene);

  HomeControllerV2& home;
  const Node popups = home.popupLayer();
};

}  // namespace veska
