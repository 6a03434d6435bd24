// The settings menus: that of home and the room list, and that of the game rooms.
#pragma once

#include "core/net/Messages.h"
#include "engine/Component.h"

namespace veska {

// The switches that both menus have.
class SettingsMenu : public Component {
 public:
  void Show() { menu().show(); }
  void Hide() {
    if (const Popup* made = panel.ifMade()) made->hide();
  }

 protected:
  explicit SettingsMenu(Node root) : Component(root) {}

  // The menu with its switches set, made the first time if it waits in a Later named "menus".
  Popup& menu() { return *panel; }

 private:
  static void bindSwitches(const Popup& menu);

  LaterParts<Popup> panel{root.find("menus"), [this] { return Popup(part("menu")); }, bindSwitches};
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
