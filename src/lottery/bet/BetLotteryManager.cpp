/*
 * Bets against the player's balance and keeps it in step with the server's answers. Init reads the
 * balance as the top of the scale and resets the form. Sending queues the stake and deducts it,
 * and settleOldestBet works from the front of that queue, so answers must come in sending order.
 */
#include "lottery/bet/BetLotteryManager.h"

#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"

namespace veska {
namespace {

using Utilities::BILLION, Utilities::MILLION;

constexpr std::array kPresets{MILLION, 10 * MILLION, 100 * MILLION, BILLION};

}  // namespace

BetLotteryManager::BetLotteryManager(Node root) : BetForm(root) {
  for (int preset = 0; preset < std::ssize(kPresets); ++preset) {
    onClick(QString("add%1").arg(preset), [this, preset] { setStake(addMoney(BetMoney, kPresets[preset])); });
  }
  onClick("least", [this] { setStake(kMinLotteryStake); });
}

void BetLotteryManager::Init() {
  MaxMoney = myInfo().CHIP();
  root.show();
  Date.setColouredText("<color=#0DF648FF>" + Clock::dateTime().toString("dd/MM/yyyy") + "</color>");
  resetForm();
}

void BetLotteryManager::OffPanelXacNhan() {
  PanelXacNhan.hide();
  BackUpInit();
}

QString BetLotteryManager::stakeText() const { return Utilities::GetStringMoneyByLong(BetMoney); }

// Refreshes MaxMoney too, so the top of the scale follows the balance whenever the confirmation
// opens.
Money BetLotteryManager::funds() { return MaxMoney = myInfo().CHIP(); }

// Only the server judges the stake, so the balance may be negative until it answers.
void BetLotteryManager::SendLotteryInfoRequest() {
  sendBet(betNumber());
  sentStakes.push_back(BetMoney);
  myInfo().setCHIP(addMoney(myInfo().CHIP(), -BetMoney));
  PanelXacNhan.hide();
}

void BetLotteryManager::settleOldestBet(bool refused) {
  if (sentStakes.empty()) return;
  if (refused) myInfo().setCHIP(addMoney(myInfo().CHIP(), sentStakes.front()));
  // An accepted stake is popped as well, or the next answer would settle the wrong bet: with 5 and
  // then 2 sent, a refusal returns 5 and leaves 2 in front.
  sentStakes.pop_front();
}

}  // namespace veska
