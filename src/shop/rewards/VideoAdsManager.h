// The video for chips that any screen can offer: fetches a one-time key, plays the video, claims the reward.
#pragma once

#include "engine/Stage.h"
#include "engine/Text.h"
#include "engine/platform/RewardedVideo.h"

namespace veska {

// Tells the player why a video that was not completed pays nothing.
void explainUnpaidVideo(VideoOutcome outcome);

class VideoAdsManager : public Component {
 public:
  static VideoAdsManager& Instance() { return persistent<VideoAdsManager>(); }

  explicit VideoAdsManager(Node root) : Component(root) { prepareVideo(); }

  // The callback gets the chips won. At home it is the one to add them to the balance, as its coins
  // land; everywhere else, and without a callback, they are stored here.
  void ShowAds(Callback<Money> callBack = {});

 private:
  void prepareVideo();
  void onKey(const QString& text);
  void onVideoEnded(VideoOutcome outcome);
  void onFallbackEnded(VideoOutcome outcome);
  void onReward(const QString& text);

  QString adsSecretkey;
  Callback<Money> callbackCompleteVideo;
  bool playing = false;
};

}  // namespace veska
