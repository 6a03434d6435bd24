// The home screen's free chips: a few videos a day, with a wait between them that also shows on the
// home button.
#pragma once

#include "core/ui/TimeCountDownController.h"
#include "engine/platform/RewardedVideo.h"
#include "shop/Settlement.h"

namespace veska {

class PopupVideoReward : public Component {
 public:
  static constexpr auto kScene = "shop/rewards/PopupVideoReward.qml";

  PopupVideoReward(Node root, const Node& homeButton);

  // Asks what is on offer.
  void initFirstTime();
  void Show() { Popup(root).open(); }

 private:
  void onStart() override;
  void onShown() override;

  void onOffer(const QString& text);
  void showOffer(const WebReply& reply);
  void startWait(int seconds);
  void endWait();
  void showAdmobVideo();
  void onVideoEnded(VideoOutcome outcome);
  void onReward(const Settlement& claim);

  Button btnWatchVideo = part("watch");
  Label txtCurGoldReward = part("current");
  Label txtNextGoldReward = part("next");
  Label txtCountText = part("viewsLeft");
  Node waiting = part("waiting");
  TimeCountDownController& timeCountDown = attach<TimeCountDownController>("countdown");
  Node btnFreeChipAnim;
  TimeCountDownController& timeHomeCountDown;

  int adsType = 1;
  QString adsSecretkey;  // good for one claim; empty once spent
};

}  // namespace veska
