#include "core/ui/PopupAlertManager.h"

#include "core/text/ConstText.h"
#include "core/ui/OverlayHooks.h"
#include "core/ui/Scenes.h"
#include "engine/Random.h"
#include "engine/platform/Platform.h"

namespace veska {
namespace {

constexpr Seconds kToastLife = 1;
constexpr Point kToastEnd{0, 50};
constexpr int kPromotionOdds = 4;

}  // namespace

void PopupAlertManager::Show(const QString& content, Callback<> okClick) {
  HideNoti();
  Message& box = *message;
  box.text.setColouredText(content);
  box.ok.onClick(std::move(okClick));
  box.panel.show();
}

void PopupAlertManager::ShowConnectionLost() {
  Show(ConstText::ErrorConnection, {this, [] { ChangeScene(GameScene::LoginScene); }});
}

void PopupAlertManager::ShowNoti(const QString& msg) {
  animate(panelNoti).stop();
  Hide();
  txtNoti.setText(msg);
  panelNoti.setPosition({0, 0});
  panelNoti.setOpacity(1);
  panelNoti.show();
  animate(panelNoti).moveTo(kToastEnd, kToastLife);
  // The toast keeps its ground whole for most of the fade, and goes only in its last moments: a ground that fades
  // early lets the white cards on a table show through and swallow its letters.
  animate(panelNoti).fadeTo(0, kToastLife / 2).ease(Ease::InQuart).delay(kToastLife / 2).then([this] { HideNoti(); });
}

void PopupAlertManager::showAlertPromotion() {
  const bool firstTime = platform().preferences->integer("isShowed", -1) == -1;
  if (firstTime || Random::range(0, kPromotionOdds) == 2) overlayHooks().showPromotion(root);
}

}  // namespace veska
