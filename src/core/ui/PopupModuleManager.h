// The settings menus: that of home and the room list, and that of the game rooms.
#pragma once

#include <optional>

#include "core/net/Messages.h"
#include "engine/Component.h"

namespace veska {

// The switches that both menus have.
class SettingsMenu : public Component {
 public:
  void Show() { menu().show(); }
  void Hide() {
    if (panel) panel->hide();
  }

 protected:
  explicit SettingsMenu(Node root) : Component(root) {}

  // The menu with its switches set, made the first time if it waits in a Later named "menus".
  Popup& menu();

 private:
  std::optional<Popup> panel;
};

// Adds the hotline, the fan page and, at home, log-out.
class PopupModuleManager : public SettingsMenu {
 public:
  explicit PopupModuleManager(Node root);

  void InitHome(Callback<> logOut);

 private:
  Button btnLogOut = part("menu/logOut");
};

// Brings its own button for the top right corner, with bars for the quality of the connection.
class PopupModuleInGameManager : public SettingsMenu {
 public:
  explicit PopupModuleInGameManager(Node root);

 private:
  void ShowPing(const Ping& ping);

  Node signal = part("signal");
};

void callHotLine(const QString& number);
void showFacebookFanpage();

}  // namespace veska
