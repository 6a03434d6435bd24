#include "shop/rewards/PopupVideoReward.h"

#include "core/state/MyInfo.h"
#include "core/ui/AlertController.h"
#include "core/ui/HostScreen.h"
#include "core/web/API.h"
#include "shop/rewards/VideoAdsManager.h"

namespace veska {
namespace {

// The looks of the home button.
constexpr auto kCountingDown = "CountDownFreeChip";
constexpr auto kReady = "FreeChipCanReceive";
constexpr auto kUsedUp = "";

// The end of a wait asks for a key, so a wait of no time at all would ask without pause.
constexpr int kShortestWait = 1;

Money viewsLeft(const WebReply& reply) { return Money{reply["amax"].asInt()} - reply["asc"].asInt(); }

}  // namespace

PopupVideoReward::PopupVideoReward(Node root, const Node& homeButton)
    : Component(root),
      btnFreeChipAnim(homeButton.create("shop/rewards/FreeChipBadge.qml")),
      timeHomeCountDown(attachTo<TimeCountDownController>(btnFreeChipAnim.part("countdown"))) {
  Popup(root).hideOnClose();
  btnWatchVideo.onClick([this] { showAdmobVideo(); });
}

void PopupVideoReward::onStart() { rewardedVideo().initialise(myInfo().gameId, {}); }

void PopupVideoReward::onShown() {
  waiting.hide();
  initFirstTime();
}

void PopupVideoReward::initFirstTime() { API::Instance().RequestAds(adsType, {this, &PopupVideoReward::onOffer}); }

void PopupVideoReward::onOffer(const QString& text) {
  const WebReply reply(text);
  if (!reply.valid()) return txtCountText.setText(reply.failureText());
  if (!reply.succeeded()) {
    txtCountText.setText("Bạn còn đã dùng hết lượt xem hôm nay");
    txtCurGoldReward.setText("Max");
    txtNextGoldReward.setText("Max");
    btnWatchVideo.setEnabled(false);
    return btnFreeChipAnim.set("phase", kUsedUp);
  }
  showOffer(reply);
  adsType = reply["at"].toInt().value_or(adsType);
  if (reply.has("adsd")) return startWait(reply["adsd"].asInt());
  adsSecretkey = reply["adsk"].text();
  endWait();
}

void PopupVideoReward::showOffer(const WebReply& reply) {
  txtCurGoldReward.setText(reply["car"].text());
  txtNextGoldReward.setText(reply["nar"].text());
  txtCountText.setText("Bạn còn " + QString::number(viewsLeft(reply)) + " lượt xem");
}

void PopupVideoReward::startWait(int seconds) {
  seconds = std::max(seconds, kShortestWait);
  btnFreeChipAnim.set("phase", kCountingDown);
  btnWatchVideo.setEnabled(false);
  timeCountDown.initTimeCountDown(seconds, {this, [this] {
                                              endWait();
                                              if (adsSecretkey.isEmpty()) initFirstTime();
                                            }});
  timeHomeCountDown.initTimeCountDown(seconds, {this, [this] { btnFreeChipAnim.set("phase", kReady); }});
}

// Without a key a watched video would pay nothing, so the button waits for one.
void PopupVideoReward::endWait() {
  btnWatchVideo.setEnabled(!adsSecretkey.isEmpty());
  timeCountDown.root.hide();
  timeHomeCountDown.root.hide();
  btnFreeChipAnim.set("phase", kReady);
}

void PopupVideoReward::showAdmobVideo() {
  waiting.show();
  btnWatchVideo.setEnabled(false);
  rewardedVideo().show(RewardedVideo::kPlacement, {this, &PopupVideoReward::onVideoEnded});
}

void PopupVideoReward::onVideoEnded(VideoOutcome outcome) {
  waiting.hide();
  if (outcome != VideoOutcome::Completed) {
    btnWatchVideo.setEnabled(true);
    return explainUnpaidVideo(outcome);
  }
  API::Instance().RewardAds(std::exchange(adsSecretkey, {}),
                            settle(balancesOnSuccess, {this, &PopupVideoReward::onReward}));
}

void PopupVideoReward::onReward(const Settlement& claim) {
  if (!claim.paid) {
    AlertController::api().showAlert("Có lỗi khi xử lý thưởng xem video, vui lòng liên hệ admin");
    return initFirstTime();  // a new key enables the button again
  }
  if (viewsLeft(claim.reply) > 0) {
    startWait(claim.reply["adsd"].asInt());
    showOffer(claim.reply);
  } else {
    txtCountText.setText("Bạn đã hết lượt xem hôm nay");
    btnFreeChipAnim.set("phase", kUsedUp);
  }
  if (HostScreen* home = HostScreen::home()) home->playGold(claim.chipsGained, btnWatchVideo.worldPosition(), false);
}

}  // namespace veska
