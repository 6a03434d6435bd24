/*
 * Trades a watched video for one spin of the free wheel. A click starts a slow idle turn and asks
 * for a video; once that is watched, its key is sent to claim a spin, and the reply picks the slot
 * where the wheel stops. The rolling flag spans the claim, the spin and the prize alert, and
 * blocks the start button meanwhile. It falls when the alert is confirmed, or at once when the
 * reply grants no spin.
 */
#include "minigames/wheels/PopupLuckyWheelManager.h"

#include "core/text/Utilities.h"
#include "core/ui/SoundManager.h"
#include "core/web/API.h"
#include "engine/Random.h"
#include "shop/Settlement.h"

namespace veska {
namespace {

constexpr int numPart = std::ssize(wheels::kFreePrizes);
constexpr Seconds kIdleTurnTime = 10;
constexpr Seconds kShortestSpin = 5;
constexpr Seconds kLongestSpin = 9;

// Applies the same test as RspStartLuckyWheel, so a reply that will be shown as a failure yields
// an empty block and not its balances.
BalanceBlock balancesOfSpin(const WebReply& reply) {
  return GrantedSpin::parse(reply, numPart) ? reply.balances() : BalanceBlock{};
}

}  // namespace

PopupLuckyWheelManager::PopupLuckyWheelManager(Node root) : Component(root) {
  onClick("start", [this] { StartWheelOnClick(); });
}

void PopupLuckyWheelManager::StartWheelOnClick() {
  if (rolling) return;
  SoundManager::PlaySound(SoundManager::BUTTON_CLICK);
  // Movement while the video is being fetched. spinTo later stops this turn and goes on from the
  // angle it has reached.
  wheel.turnTo(360, kIdleTurnTime, Ease::InQuint);
  API::Instance().RequestAdsFreeWheel({this, [this](const QString& text) {
                                         // The answer may come after the tab was hidden or a claim
                                         // has begun; a video must not start then.
                                         if (root.active() && !rolling) video.play(text);
                                       }});
}

void PopupLuckyWheelManager::callReceiveGiftWatched(const QString& adsKey) {
  rolling = true;
  API::Instance().RequestStartWheel(
      adsKey, settle(balancesOfSpin, {this, [this](const Settlement& spin) { RspStartLuckyWheel(spin.reply); }}));
}

void PopupLuckyWheelManager::RspStartLuckyWheel(const WebReply& reply) {
  // The parsed slot counts from 0, as freeWheelTarget expects, although the service's "index"
  // counts from 1.
  const auto spin = GrantedSpin::parse(reply, numPart);
  if (!spin) {
    rolling = false;
    return alert.Show(reply.failureText());
  }
  wheel.spinTo(wheels::freeWheelTarget(spin->slot), Random::between(kShortestSpin, kLongestSpin), Ease::InOutExpo,
               {this, [this, spin] { showPrize(*spin); }});
}

// Runs when the wheel has stopped. The header is redrawn and rolling dropped in the OK callback,
// so the next spin waits for the player.
void PopupLuckyWheelManager::showPrize(const GrantedSpin& spin) {
  const auto collect = [this] {
    alert.Hide();
    rolling = false;
    redrawHeader();
  };
  alert.Show("Chúc mừng bạn đã nhận được\n" + Utilities::GetStringMoneyByLong(spin.amount) + " " + spin.kind,
             {this, collect});
}

}  // namespace veska
