/*
 * Applies the stored switches, gives the widgets' click hook its sound and turns a released back
 * key into the quit question, all in the constructor, so nothing here works before the object is
 * made.
 */
#include "core/ui/DontDestroyManager.h"

#include "core/ui/AlertController.h"
#include "core/ui/SettingHelper.h"
#include "core/ui/SoundManager.h"

namespace veska {

DontDestroyManager::DontDestroyManager(Node root) : Component(root) {
  SettingHelper::applyStoredSwitches();
  perRun<WidgetHooks>().buttonClicked = [] { SoundManager::PlaySound(SoundManager::BUTTON_CLICK); };
  listen<KeyReleased>(kKeyboard, [this](KeyReleased key) {
    if (key == KeyReleased::Back) askToQuit(true);
  });
}

void DontDestroyManager::askToQuit(bool showCancel) {
  AlertController::api().showAlert("Bạn có muốn thoát game?", {this, [] { stage().quit(); }}, showCancel);
}

}  // namespace veska
