/*
 * Flies reward coins to the chip label and counts the number there up as they land. playGold sets
 * the start and end totals and starts one coroutine for each coin; each flight ends in land, which
 * adds that coin's share. The last landing goes through resetGold, which writes the exact total,
 * and then runs the callbacks. Hiding the component also goes through resetGold, but drops the
 * callbacks.
 */
#include "app/menu/AnimHomeController.h"

#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "core/ui/HostScreen.h"
#include "core/ui/SoundManager.h"
#include "engine/Random.h"

namespace veska {
namespace {

constexpr double kScatter = 1.5 * kWorldUnit;
constexpr Seconds kGrowTime = 0.65;
constexpr Seconds kBurstTime = 0.2;
constexpr Seconds kHoverTime = 0.05;
constexpr Seconds kStagger = 0.01;
constexpr Seconds kFlightTime = 0.5;
constexpr Seconds kPulseStep = 0.15;
constexpr Money kLeast = std::numeric_limits<Money>::min();
constexpr Money kMost = std::numeric_limits<Money>::max();

}  // namespace

void AnimHomeController::playGold(Money addedGold, int numPrefab, Point originPos, Callback<> cb, bool isAddChip) {
  if (addedGold == 0) return;
  // Either amount may be anything a server sent: the sums stop at the limits.
  const Money balance = myInfo().CHIP();
  if (coinsInFlight == 0) {
    // Without isAddChip the balance already holds the reward, so a balance of 900 with 100 added
    // counts from 800 to 900; with it, from 900 to 1000. Negating kLeast would overflow, hence
    // kMost.
    shownGold = isAddChip ? balance : addMoney(balance, addedGold == kLeast ? kMost : -addedGold);
    curGold = balance;
  }
  // A reward that joins a flight builds on curGold, because the balance gets the total only in
  // resetGold.
  curGold = isAddChip ? addMoney(curGold, addedGold) : balance;
  storesTotal = isAddChip;
  whenLanded.push_back(std::move(cb));

  // The whole batch is counted before its first coin starts, so no early landing can pass for the
  // last one.
  coinsInFlight += numPrefab;
  // The division drops the remainder: 100 over 30 coins is 3 each, 90 in all, and resetGold shows
  // the missing 10.
  for (int index = 0; index < numPrefab; ++index) start(flyCoin(index, originPos, addedGold / numPrefab));
}

Task AnimHomeController::flyCoin(int index, Point origin, Money value) {
  const Node coin = takeCoin();
  coin.setWorldPosition(origin);
  coin.setScale(0.3);
  animate(coin).scaleTo(0.7, kGrowTime).ease(Ease::OutSine);

  const Point scatter(Random::between(-kScatter, kScatter), Random::between(-kScatter, kScatter));
  co_await animate(coin).flyTo(origin + scatter, kBurstTime).ease(Ease::OutBack);
  co_await animate(coin).flyTo(txtChip.worldPosition(), kFlightTime).delay(kHoverTime + kStagger * index);

  coin.hide();
  // The coin is back in the pool before land runs, as a callback may start a new reward that
  // reuses it.
  goldPool.push_back(coin);
  land(value);
}

void AnimHomeController::land(Money value) {
  animate(txtChip).pulse({0.8, 1.1, 0.9, 1}, kPulseStep);
  SoundManager::PlaySound(SoundManager::BUTTON_CLICK);
  shownGold = addMoney(shownGold, value);
  if (HostScreen::home()) txtChip.setText(Utilities::GetStringMoneyByLong(shownGold));
  if (coinsInFlight > 1) {
    --coinsInFlight;
    return;
  }

  // Copied because resetGold clears the list. The last coin stays counted until then, since
  // resetGold does nothing at a count of zero.
  const auto callbacks = whenLanded;
  resetGold();
  for (const auto& callback : callbacks) callback();
}

// Also when the screen goes in mid-flight: the server has paid the reward either way.
void AnimHomeController::resetGold() {
  whenLanded.clear();
  // The exchange comes first, so the count is cleared even away from home, where neither label nor
  // balance is written.
  if (std::exchange(coinsInFlight, 0) == 0 || !HostScreen::home()) return;
  txtChip.setText(Utilities::GetStringMoneyByLong(curGold));
  if (storesTotal) myInfo().setCHIP(curGold);
}

Node AnimHomeController::takeCoin() {
  if (goldPool.empty()) return root.create("app/menu/Coin.qml");
  const Node coin = goldPool.back();
  goldPool.pop_back();
  coin.show();
  return coin;
}

}  // namespace veska
