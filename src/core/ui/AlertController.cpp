/*
 * Drives one shared alert panel, with a notice and a countdown beside it. showAlert() and
 * showAlertWatchAds() both go through open(), which installs new handlers, and then arrange the
 * buttons for their own case. A press ends in answer() or onShowAds(); a video's reward arrives
 * later, in ShowAdsComplete(). Frame updates separately time the keep-alive message.
 */
#include "core/ui/AlertController.h"

#include "core/net/SFS.h"
#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "core/ui/HostScreen.h"
#include "core/ui/OverlayHooks.h"
#include "core/ui/Scenes.h"

namespace veska {
namespace {

const QString kLowChipsText =
    "bạn sắp hết tiền. bạn có thể nhận <color=#00FF02FF>Free Chip</color> miễn phí nếu click xem video quảng cáo "
    "bên dưới";

}  // namespace

AlertController::AlertController(Node root) : Component(root) {
  onClick("notice/close", [this] { PanelNoti.hide(); });
  myInfo().beforeChipChange = {this, [this](Money chips) {
                                 const HostScreen* host = HostScreen::current();
                                 // An amount equal to kLowChips already counts as low, as in
                                 // CheckMoney(). The home screen is left out, and without a screen
                                 // there is no chip label to pass on.
                                 if (chips > MyInfo::kLowChips || !host || HostScreen::home()) return;
                                 showAlertWatchAds(kLowChipsText, host->chipLabel());
                               }};
}

void AlertController::onUpdate(Seconds elapsed) {
  timePing -= elapsed;
  if (timePing >= 0) return;
  // Starts a full period again instead of adding one, so a long stall leads to one message, not a
  // burst.
  timePing = kKeepAlivePeriod;
  SFS::Instance().KEEP_CONNECT();
}

void AlertController::showAlert(const QString& alertContent, Callback<> callBackOk, bool showCancel,
                                Callback<> callBackCancel) {
  logLine("--------------------show Alert: " + alertContent);
  open(alertContent, callBackOk, callBackCancel);
  btnOk.setText("Đồng Ý");
  btnOk.show();
  btnCancel.show(showCancel);
  btnShowAds.hide();
  panel.set("closable", showCancel);
  // Must follow open(), and is set on each call because the panel is shared and would keep the
  // previous alert's handler.
  panel.onTouchOutside([this, callback = showCancel ? callBackCancel : callBackOk] { answer(callback); });
}

void AlertController::showAlertWatchAds(const QString& alertContent, const Label& target, Callback<> topUp) {
  open(alertContent, topUp, {});
  btnOk.setText("Nạp Ngay");
  btnOk.show(static_cast<bool>(topUp));
  btnCancel.hide();
  btnShowAds.show();
  btnShowAds.onClick([this, target] { onShowAds(target); });
  panel.set("closable", true);
  // An empty handler replaces the one that showAlert() may have left, so a touch outside does not
  // run an old callback.
  panel.onTouchOutside([] {});
}

void AlertController::open(const QString& alertContent, Callback<> ok, Callback<> cancel) {
  // Numbers the alerts. If a video was offered by alert 4 and alert 5 is open when the reward
  // comes, the numbers differ and alert 5 is not hidden.
  ++alertsOpened;
  txtContent.setColouredText(alertContent);
  btnOk.onClick([this, ok] { answer(ok); });
  btnCancel.onClick([this, cancel] { answer(cancel); });
  panel.onClose([this, cancel] { answer(cancel); });
  panel.show();
}

// Closes first, so that an alert which the callback opens stays.
void AlertController::answer(const Callback<>& callback) {
  panel.hide();
  callback();
}

void AlertController::onShowAds(const Label& target) {
  if (!overlayHooks().showAds) return showNoneActiveFeature();
  overlayHooks().showAds({this, [this, target, offer = alertsOpened](Money chipReward) {
                            // By now the alert may be announcing the reward; that one stays.
                            if (alertsOpened == offer) panel.hide();
                            ShowAdsComplete(chipReward, target);
                          }});
}

void AlertController::ShowAdsComplete(Money chipReward, const Label& target) {
  // Writes the balance that MyInfo holds now; chipReward is not added here and serves only the
  // gold animation.
  target.setText(Utilities::GetStringMoneyByLongBigSmall(myInfo().CHIP()));
  // Without a target label the animation plays on the home screen or not at all.
  if (HostScreen* host = target ? HostScreen::current() : HostScreen::home()) {
    host->playGold(chipReward, {kWorldUnit, kWorldUnit}, true);
  }
  constexpr std::array kBettingRooms{GameScene::BauCuaScene, GameScene::TaiXiuScene, GameScene::DuaNguaScence};
  if (target && std::ranges::any_of(kBettingRooms, isActiveScene)) SFS::Instance().SendZoneRefreshData();
}

void AlertController::ShowNotiAllGame(const QString& msg) {
  txtMsg.setText(msg);
  PanelNoti.show();
}

void AlertController::ShowCountDownBangChien(int second, const QString& des) {
  CountDownBangChien.initTimeCountDown(second);
  SetDescription(des);
}

void AlertController::PauseCountDownBangChien() {
  CountDownBangChien.PauseCountDown();
  SetDescription("Chờ Đối Thủ Vào Lại");
}

void CheckMoney(const Label& target, Callback<> topUp) {
  if (myInfo().CHIP() > MyInfo::kLowChips) return;
  AlertController::api().showAlertWatchAds(kLowChipsText + " Hoặc nạp tiền", target, std::move(topUp));
}

}  // namespace veska
