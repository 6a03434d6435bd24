// A gift that is paid for by watching a video: keeps the web service's one-time key, plays the video
// and hands the key on once it has been watched to the end.
#pragma once

#include "core/state/MyInfo.h"
#include "core/web/WebReply.h"
#include "shop/rewards/VideoAdsManager.h"

namespace veska {

class VideoOffer : public Owner {
 public:
  explicit VideoOffer(Callback<const QString&> claim) : claim(std::move(claim)) {}

  // Takes the reply to a key request. A key that comes while a video plays only replaces the one before.
  void play(const QString& keyReply) {
    const WebReply reply(keyReply);
    if (!reply.succeeded()) return;
    adsSecretkey = reply["adsk"].text();
    rewardedVideo().initialise(myInfo().gameId, {this, &VideoOffer::show});
  }

 private:
  void show() {
    if (std::exchange(playing, true)) return;
    rewardedVideo().show(RewardedVideo::kPlacement, {this, &VideoOffer::HandleShowResult});
  }

  void HandleShowResult(VideoOutcome outcome) {
    playing = false;
    if (outcome != VideoOutcome::Completed) return explainUnpaidVideo(outcome);
    claim(adsSecretkey);
  }

  Callback<const QString&> claim;
  QString adsSecretkey;
  bool playing = false;
};

}  // namespace veska
