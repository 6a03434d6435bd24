/*
 * Fills two menus that share their switches and differ in the rest. bindSwitches copies the stored
 * settings into the toggles and then writes each change straight back through SettingHelper, so
 * the menus hold no settings of their own. The home menu adds links that leave the game, and the
 * in-game one turns each ping into signal bars.
 */
#include "core/ui/PopupModuleManager.h"

#include "core/state/GameHelper.h"
#include "core/ui/SettingHelper.h"
#include "engine/platform/Platform.h"

namespace veska {

void SettingsMenu::bindSwitches(const Popup& menu) {
  const Toggle btnSound = menu.part("sound");
  const Toggle btnBgMusic = menu.part("music");
  const Toggle btnInvited = menu.part("refuseInvitations");  // on while invitations are refused
  btnSound.setOn(SettingHelper::SOUND::ENABLE());
  btnBgMusic.setOn(SettingHelper::BACKGROUND_MUSIC::ENABLE());
  btnInvited.setOn(!SettingHelper::INVITED());
  // The handlers come after the first setOn calls, so that filling in the stored values is not
  // taken for a change by the player.
  btnSound.onChange(SettingHelper::SOUND::setENABLE);
  btnBgMusic.onChange(SettingHelper::BACKGROUND_MUSIC::setENABLE);
  btnInvited.onChange([](bool refused) { SettingHelper::setINVITED(!refused); });
  menu.hideOnClose();
}

PopupModuleManager::PopupModuleManager(Node root) : SettingsMenu(root) {
  // Called for its effect alone: the menu and its switches are ready from here on, not only at the
  // first Show().
  menu();
  const QString hotlineNumber = GameHelper::getConfig("HotLine");
  const Button btnHotline = part("menu/hotline");
  btnHotline.setText("Hotline          " + hotlineNumber);
  btnHotline.onClick([hotlineNumber] { callHotLine(hotlineNumber); });
  onClick("menu/fanPage", showFacebookFanpage);
}

void PopupModuleManager::InitHome(Callback<> logOut) {
  btnLogOut.onClick(std::move(logOut));
  btnLogOut.show();
}

PopupModuleInGameManager::PopupModuleInGameManager(Node root) : SettingsMenu(root) {
  onClick("open", [this] { Show(); });
  listen(Tag::Module, &PopupModuleInGameManager::ShowPing);
}

void PopupModuleInGameManager::ShowPing(const Ping& ping) {
  // The limits are exclusive: a lag of 30 ms gives 3 bars, 300 ms gives 2, 700 ms gives 1 and 1000
  // ms none.
  constexpr std::array kLagBelow{1000, 500, 50};  // milliseconds, for each further bar
  signal.set("bars", static_cast<int>(std::ranges::count_if(kLagBelow, [&](int limit) { return ping.lag < limit; })));
}

void callHotLine(const QString& number) { platform().links->open("tel://" + number); }

void showFacebookFanpage() { platform().links->open(settings().fanPage); }

}  // namespace veska
