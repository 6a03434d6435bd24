/*
 * Takes a request through key, video and claim, with `playing` set from the start of the first
 * video until the outcome is final. The main placement comes first, and the fallback is tried when
 * its outcome is undetermined. The reward's reply holds a new total, from which the chips won are
 * worked out.
 */
#include "shop/rewards/VideoAdsManager.h"

#include "core/state/MyInfo.h"
#include "core/ui/AlertController.h"
#include "core/ui/HostScreen.h"
#include "core/web/API.h"
#include "shop/Settlement.h"

namespace veska {

void explainUnpaidVideo(VideoOutcome outcome) {
  AlertController::api().showAlert(outcome == VideoOutcome::Skipped
                                       ? "Bạn phải xem hết video mới nhận được quà!"
                                       : "Hiện không có video nào khả dụng, vui lòng quay lại sau");
}

void VideoAdsManager::prepareVideo() {
  rewardedVideo().initialise(myInfo().gameId, {this, [] { rewardedVideo().load(RewardedVideo::kPlacement); }});
}

void VideoAdsManager::ShowAds(Callback<Money> callBack) {
  callbackCompleteVideo = std::move(callBack);
  API::Instance().RequestGlobalAds({this, &VideoAdsManager::onKey});
}

void VideoAdsManager::onKey(const QString& text) {
  const WebReply reply(text);
  if (!reply.succeeded()) return;
  adsSecretkey = reply["adsk"].text();
  // A key that comes during a video has already replaced the stored one, so the claim uses the
  // latest.
  if (std::exchange(playing, true)) return;  // a double tap starts one video
  rewardedVideo().show(RewardedVideo::kPlacement, {this, &VideoAdsManager::onVideoEnded});
}

void VideoAdsManager::onVideoEnded(VideoOutcome outcome) {
  if (outcome != VideoOutcome::Undetermined) return onFallbackEnded(outcome);
  rewardedVideo().show(RewardedVideo::kFallbackPlacement, {this, &VideoAdsManager::onFallbackEnded});
}

void VideoAdsManager::onFallbackEnded(VideoOutcome outcome) {
  // Cleared before the early return, so that a skipped video does not block the next.
  playing = false;
  if (outcome != VideoOutcome::Completed) return explainUnpaidVideo(outcome);
  if (!adsSecretkey.isEmpty()) {
    API::Instance().RewardGlobalAds(std::exchange(adsSecretkey, {}), {this, &VideoAdsManager::onReward});
  }
  // Starts on the next video without waiting for the reply to the claim.
  prepareVideo();
}

void VideoAdsManager::onReward(const QString& text) {
  const WebReply reply(text);
  const std::optional<Money> chips = balancesOnSuccess(reply).chip;
  if (!chips) return AlertController::api().showAlert(reply.failureText());

  // A new total of 12000 over a stored 10000 gives 2000 won. This comes before `setCHIP`, after
  // which the difference would be 0.
  const Money won = *chips - myInfo().CHIP();
  const bool atHome = HostScreen::home() != nullptr;
  if (atHome) AlertController::api().showAlert("Bạn nhận được " + QString::number(won) + " chip");
  if (!atHome || !callbackCompleteVideo) {
    myInfo().setCHIP(*chips);
    redrawHeader();
  }
  callbackCompleteVideo(won);
}

}  // namespace veska
