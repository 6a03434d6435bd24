/*
 * Runs one slot of the betting board: it reports taps with the slot's id and keeps two sums. A
 * real stake goes into both, the crowd's money only into the second. The crowd is a looping task
 * that runs until its handle is stopped; setting a ratio clears the sums but does not end it.
 */
#include "minigames/horses/ItemBetHorseData.h"

#include "core/text/Utilities.h"
#include "engine/Random.h"

namespace veska {
namespace {

constexpr Money kCrowdUnit = 1000;
constexpr int kMostCrowdUnits = 4;
constexpr Seconds kShortestCrowdPause = 0.3;
constexpr Seconds kLongestCrowdPause = 1;

}  // namespace

void playBetHorse(const Animator& animator) { animator.pulse({1.35, 1}, 0.12); }

ItemBetHorseData::ItemBetHorseData(Node root, Callback<const QString&> OnBetHorse) : Component(root) {
  Button(root).onClick([this, OnBetHorse] { OnBetHorse(id); });
}

void ItemBetHorseData::SetRatioBetSlot(int ratio) {
  TxtRatio.setText("x" + QString::number(ratio));
  TxtBet.setText("0");
  TxtBetTotal.setText("0");
  sumChipBet = sumFakeChip = 0;
  root.set("taken", false);
}

// Replaces the stake instead of adding to it, and leaves the crowd's sum alone; UpdateBetSlot()
// therefore adds to that sum itself.
void ItemBetHorseData::SetSumBetSlot(Money chipBet) {
  sumChipBet = chipBet;
  TxtBet.setText(Utilities::GetStringMoneyByLongBigSmall(sumChipBet));
  root.set("taken", sumChipBet > 0);
}

// The crowd's total shows the stake only at its own next step.
void ItemBetHorseData::UpdateBetSlot(Money addPrice) {
  playBetHorse(animate(coin));
  sumFakeChip = addMoney(sumFakeChip, addPrice);
  SetSumBetSlot(addMoney(sumChipBet, addPrice));
}

void ItemBetHorseData::RunFakeBetAnimation() {
  // Ends the loop of an earlier call, so that a slot has one crowd at a time.
  crowd.stop();
  crowd = start(simulateCrowd());
}

Task ItemBetHorseData::simulateCrowd() {
  while (true) {
    // Only a draw of 1 adds money, in whole units of 1000; on other draws the step just waits.
    if (Random::range(0, 3) == 1) UpdateBetTotalFake(kCrowdUnit * Random::range(1, kMostCrowdUnits + 1));
    co_await seconds(Random::between(kShortestCrowdPause, kLongestCrowdPause));
  }
}

void ItemBetHorseData::UpdateBetTotalFake(Money chipFake) {
  playBetHorse(animate(coin));
  sumFakeChip = addMoney(sumFakeChip, chipFake);
  TxtBetTotal.setText(Utilities::GetStringMoneyByLongBigSmall(sumFakeChip));
}

}  // namespace veska
