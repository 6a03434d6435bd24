/*
 * Runs a loop of offer, video, claim and wait. `onOffer` either starts a wait or stores a key,
 * which enables the watch button. A completed video spends the key, and the reply to a paid claim
 * starts the next wait while views are left. The home button and the popup have separate
 * countdowns for the same wait. As the popup may not exist yet, its texts and the button's state
 * are kept in members and copied to it when it is made.
 */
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

// 10 allowed and 3 seen leave 7.
Money viewsLeft(const WebReply& reply) { return Money{reply["amax"].asInt()} - reply["asc"].asInt(); }

}  // namespace

PopupVideoReward::PopupVideoReward(Node root, const Node& homeButton)
    : Component(root),
      btnFreeChipAnim(homeButton.create("shop/rewards/FreeChipBadge.qml")),
      timeHomeCountDown(attachTo<TimeCountDownController>(btnFreeChipAnim.part("countdown"))) {}

void PopupVideoReward::onStart() { rewardedVideo().initialise(myInfo().gameId, {}); }

void PopupVideoReward::Show() {
  // Makes the popup on first use, so this comes before anything that reaches its parts.
  const Parts& made = *parts;
  made.waiting.hide();
  made.popup.open();
  initFirstTime();
}

PopupVideoReward::Parts PopupVideoReward::makeParts() {
  const Popup popup = part("videoReward");
  return {.popup = popup,
          .watch = popup.part("watch"),
          .current = popup.part("current"),
          .next = popup.part("next"),
          .viewsLeft = popup.part("viewsLeft"),
          .waiting = popup.part("waiting"),
          .countdown = attachTo<TimeCountDownController>(popup.part("countdown"))};
}

// The wait that the home button counts goes on in the popup.
void PopupVideoReward::showParts(const Parts& made) {
  made.popup.hideOnClose();
  made.watch.onClick([this] { showAdmobVideo(); });
  made.current.setText(currentReward);
  made.next.setText(nextReward);
  made.viewsLeft.setText(viewsLeftText);
  made.watch.setEnabled(watchable);
  // The popup starts from the time left, not the full wait, so that it keeps step with the home
  // button.
  if (timeHomeCountDown.isRunning()) {
    made.countdown.initTimeCountDown(timeHomeCountDown.getTimeLeft(), {this, &PopupVideoReward::onWaitOver});
  }
}

void PopupVideoReward::showTexts(const QString& current, const QString& next, const QString& viewsLeft) {
  currentReward = current;
  nextReward = next;
  viewsLeftText = viewsLeft;
  if (const Parts* made = parts.ifMade()) {
    made->current.setText(current);
    made->next.setText(next);
    made->viewsLeft.setText(viewsLeft);
  }
}

void PopupVideoReward::setWatchable(bool can) {
  watchable = can;
  if (const Parts* made = parts.ifMade()) made->watch.setEnabled(can);
}

void PopupVideoReward::initFirstTime() { API::Instance().RequestAds(adsType, {this, &PopupVideoReward::onOffer}); }

void PopupVideoReward::onOffer(const QString& text) {
  const WebReply reply(text);
  // An invalid reply changes the views line alone; the rewards, the button and the home badge stay
  // as they were.
  if (!reply.valid()) return showTexts(currentReward, nextReward, reply.failureText());
  if (!reply.succeeded()) {
    showTexts("Max", "Max", "Bạn còn đã dùng hết lượt xem hôm nay");
    setWatchable(false);
    return btnFreeChipAnim.set("phase", kUsedUp);
  }
  showOffer(reply);
  adsType = reply["at"].toInt().value_or(adsType);
  // With a wait to come, no key is taken from the reply; `onWaitOver` asks again if none is held.
  if (reply.has("adsd")) return startWait(reply["adsd"].asInt());
  adsSecretkey = reply["adsk"].text();
  endWait();
}

void PopupVideoReward::showOffer(const WebReply& reply) {
  showTexts(reply["car"].text(), reply["nar"].text(), "Bạn còn " + QString::number(viewsLeft(reply)) + " lượt xem");
}

void PopupVideoReward::startWait(int seconds) {
  seconds = std::max(seconds, kShortestWait);
  btnFreeChipAnim.set("phase", kCountingDown);
  setWatchable(false);
  if (const Parts* made = parts.ifMade()) {
    made->countdown.initTimeCountDown(seconds, {this, &PopupVideoReward::onWaitOver});
  }
  // This countdown changes the badge and asks for nothing. A new key is requested when the popup's
  // countdown ends, or by `Show`.
  timeHomeCountDown.initTimeCountDown(seconds, {this, [this] { btnFreeChipAnim.set("phase", kReady); }});
}

void PopupVideoReward::onWaitOver() {
  endWait();
  // A key still unspent has just enabled the button; otherwise it stays off until `onOffer` brings
  // one.
  if (adsSecretkey.isEmpty()) initFirstTime();
}

// Without a key a watched video would pay nothing, so the button waits for one.
void PopupVideoReward::endWait() {
  setWatchable(!adsSecretkey.isEmpty());
  if (const Parts* made = parts.ifMade()) made->countdown.root.hide();
  timeHomeCountDown.root.hide();
  btnFreeChipAnim.set("phase", kReady);
}

void PopupVideoReward::showAdmobVideo() {
  parts->waiting.show();
  // Keeps a second tap from starting another video.
  setWatchable(false);
  rewardedVideo().show(RewardedVideo::kPlacement, {this, &PopupVideoReward::onVideoEnded});
}

void PopupVideoReward::onVideoEnded(VideoOutcome outcome) {
  parts->waiting.hide();
  if (outcome != VideoOutcome::Completed) {
    // The key is unspent, so the player may try again with it.
    setWatchable(true);
    return explainUnpaidVideo(outcome);
  }
  // Empties the key as it is sent, so it is claimed once and the end of the next wait sees that a
  // new one is needed.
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
    // The button is still off from `showAdmobVideo`, and nothing in this branch turns it on again.
    showTexts(currentReward, nextReward, "Bạn đã hết lượt xem hôm nay");
    btnFreeChipAnim.set("phase", kUsedUp);
  }
  if (HostScreen* home = HostScreen::home()) home->playGold(claim.chipsGained, parts->watch.worldPosition(), false);
}

}  // namespace veska
