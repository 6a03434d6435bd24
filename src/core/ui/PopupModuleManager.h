// The settings menus: that of home and the room list, and that of the game rooms.
#pragma once

#include "core/net/Messages.h"
#include "engine/Component.h"

namespace veska {

// The switches that both menus have.
class SettingsMenu : public Component {
 public:
  void Show() { panel.show(); }
  void Hide() { panel.hide(); }

 protected:
  explicit SettingsMenu(Node root);

 private:
  Popup panel = part("menu");
  Toggle btnSound = panel.part("sound");
  Toggle btnBgMusic = panel.part("music");
  // On while invitations are refused.
  Toggle btnInvited = panel.part("refuseInvitations");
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
