// The home screen's free chips: a few videos a day, with a wait between them that also shows on the
// home button. The popup is made when first opened, and shows the offer kept until then.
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
  void Show();

 private:
  struct Parts {
    Popup popup;
    Button watch;
    Label current;
    Label next;
    Label viewsLeft;
    Node waiting;
    TimeCountDownController& countdown;
  };

  void onStart() override;

  Parts makeParts();
  void showParts(const Parts& made);
  void showTexts(const QString& current, const QString& next, const QString& viewsLeft);
  void setWatchable(bool watchable);
  void onOffer(const QString& text);
  void showOffer(const WebReply& reply);
  void startWait(int seconds);
  void onWaitOver();
  void endWait();
  void showAdmobVideo();
  void onVideoEnded(VideoOutcome outcome);
  void onReward(const Settlement& claim);

  LaterParts<Parts> parts{part("popupSpot"), [this] { return makeParts(); },
                          [this](const Parts& made) { showParts(made); }};
  Node btnFreeChipAnim;
  TimeCountDownController& timeHomeCountDown;

  // What the popup shows, kept until it is made.
  QString currentReward;
  QString nextReward;
  QString viewsLeftText;
  bool watchable = false;
  int adsType = 1;
  QString adsSecretkey;  // good for one claim; empty once spent
};

}  // namespace veska
