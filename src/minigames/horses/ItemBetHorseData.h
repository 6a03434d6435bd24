// One slot of the betting board, with its share of the simulated crowd.
//
// The crowd exists only here: nothing is sent, and only `TxtBetTotal` mixes it with real stakes.
#pragma once

#include "engine/Component.h"
#include "engine/Text.h"

namespace veska {

// The little jump that tells of money arriving.
void playBetHorse(const Animator& animator);

class ItemBetHorseData : public Component {
 public:
  ItemBetHorseData(Node root, Callback<const QString&> OnBetHorse);

  // Also empties both totals.
  void SetRatioBetSlot(int ratio);
  void SetSumBetSlot(Money chipBet);
  void UpdateBetSlot(Money addPrice);

  void RunFakeBetAnimation();
  void StopRunFake() const { crowd.stop(); }

  const QString id = root.get("slot").toString();

 private:
  Task simulateCrowd();
  void UpdateBetTotalFake(Money chipFake);

  Label TxtRatio = part("ratio");
  Label TxtBet = part("staked");
  Label TxtBetTotal = part("crowd");
  Node coin = part("coin");
  Money sumChipBet = 0;
  Money sumFakeChip = 0;
  TaskHandle crowd;
};

}  // namespace veska
