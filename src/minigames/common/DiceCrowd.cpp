/*
 * Throws chips in random waves while the room's clock stands between 12 and 1. The per-frame call
 * only decides when a wave is due; each bettor then runs as a routine that hesitates and throws
 * one chip.
 */
#include "minigames/common/DiceCrowd.h"

#include "engine/Random.h"
#include "minigames/common/TaiXiuConst.h"

namespace veska {
namespace {

constexpr int kFirstWaveAt = 12;  // seconds left
constexpr Seconds kShortestGap = 1;
constexpr Seconds kLongestGap = 2;
constexpr int kLargestWave = 5;
constexpr int kLongestHesitation = 1;
constexpr int kStakesUsed = 5;  // up to 10M

}  // namespace

void DiceCrowd::followClock(int timeLeft) {
  // Frames that come before the drawn gap has passed do nothing.
  if (timeLeft < 1 || timeLeft > kFirstWaveAt || Clock::realNow() - lastTimeUpdate < timeCheck) return;
  timeCheck = Random::between(kShortestGap, kLongestGap);
  lastTimeUpdate = Clock::realNow();
  for (int bettors = Random::range(0, kLargestWave + 1); bettors > 0; --bettors) start(botWaiting());
}

Task DiceCrowd::botWaiting() {
  co_await seconds(Random::range(0, kLongestHesitation + 1));
  throwChip(TaiXiuConst::kStakes[Random::range(0, kStakesUsed)]);
}

}  // namespace veska
