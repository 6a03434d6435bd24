// The alert layer above every scene: the shared alert, the low-money alert, the notice panel and the
// clan-war countdown. It also keeps the connection alive.
#pragma once

#include "core/ui/TimeCountDownController.h"
#include "engine/Stage.h"
#include "engine/Text.h"

namespace veska {

class AlertController : public Component {
 public:
  static constexpr auto kScene = "core/ui/AlertController.qml";
  static AlertController& api() { return persistent<AlertController>(); }

  explicit AlertController(Node root);

  // Replaces any open alert. The text may be coloured: escape what a player wrote.
  // A touch outside acts as Cancel when there is one, otherwise as OK.
  void showAlert(const QString& alertContent, Callback<> callBackOk = {}, bool showCancel = false,
                 Callback<> callBackCancel = {});
  void showNoneActiveFeature() { showAlert("Tính năng này hiện chưa mở"); }
  // Offers a video for chips, whose reward shows on `target`, and a top-up when `topUp` is given.
  void showAlertWatchAds(const QString& alertContent, const Label& target, Callback<> topUp = {});
  bool isShowing() const { return panel.active(); }

  // A notice that stays until it is closed.
  void ShowNotiAllGame(const QString& msg);

  // The clan-war ("bang chiến") countdown.
  void ShowCountDownBangChien(int second, const QString& des);
  void PauseCountDownBangChien();
  void SetDescription(const QString& des) { txtDes.setText(des); }
  void HideCountDownBangChien() { CountDownBangChien.root.hide(); }

 private:
  static constexpr Seconds kKeepAlivePeriod = 20;

  void onUpdate(Seconds elapsed) override;
  void open(const QString& alertContent, Callback<> ok, Callback<> cancel);
  void answer(const Callback<>& callback);
  void onShowAds(const Label& target);
  void ShowAdsComplete(Money chipReward, const Label& target);

  Popup panel = part("alert");
  Label txtContent = part("alert/text");
  Button btnOk = part("alert/ok");
  Button btnCancel = part("alert/cancel");
  Button btnShowAds = part("alert/video");
  Node PanelNoti = part("notice");
  Label txtMsg = part("notice/text");
  TimeCountDownController& CountDownBangChien = attach<TimeCountDownController>("clanWar");
  Label txtDes = part("clanWar/caption");

  int alertsOpened = 0;
  Seconds timePing = kKeepAlivePeriod;
};

// Offers a video or a top-up when the player has few chips left.
void CheckMoney(const Label& target, Callback<> topUp);

}  // namespace veska
