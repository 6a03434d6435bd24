/*
 * Moves the dice through a round: a tumble at the roll points while the result is awaited, then a
 * slower roll that ends on the real faces and puts the dice away at the result points. rollFast
 * must come first, because it alone shows the dice and restores the scale and position that the
 * previous round's settle changed. Each of the two rolls cancels the tasks of the one before.
 */
#include "minigames/taixiu/TaiXiuDice.h"

#include "engine/Random.h"
#include "minigames/common/DiceSprites.h"

namespace veska {
namespace {

constexpr unsigned kRollSeed = 9001;
constexpr Seconds kFastRollTime = 5;
constexpr double kSpinDegrees = 180;
constexpr Seconds kFaceChange = 0.1;
constexpr Seconds kShowTime = 1;
constexpr Seconds kPutAwayTime = 0.2;
constexpr double kRollingScale = 0.9;
constexpr double kRestingScale = 0.35;

}  // namespace

TaiXiuDice::TaiXiuDice(Node root) : Component(root) {
  for (int index = 0; index < std::ssize(Dice()); ++index) {
    const auto numbered = [&](const char* name) { return part(name + QString::number(index)); };
    dice.push_back({numbered("die"), numbered("rollPoint").position(), numbered("resultPoint").position()});
  }
}

void TaiXiuDice::rollFast() {
  stopTasks();
  for (const Die& die : dice) {
    animate(die.picture).stop();
    die.picture.setScale(kRollingScale);
    die.picture.setPosition(die.rollPoint);
    die.picture.show();
    spin(die, kFastRollTime);
  }
}

void TaiXiuDice::rollSlowly(const Dice& faces) {
  stopTasks();
  for (int index = 0; index < std::ssize(dice); ++index) start(settle(dice[index], faces[index]));
}

void TaiXiuDice::spin(const Die& die, Seconds duration) {
  Random::seed(kRollSeed);
  animate(die.picture).wobble(kSpinDegrees, duration);
}

Task TaiXiuDice::settle(Die die, int face) {
  const DiceSprites sprites = DiceSprites::pips();
  spin(die, kSlowRollTime);
  // Twenty steps of 0.1 s fill the 2 s roll. Repeated addition of 0.1 is inexact and may end just
  // below 2, so the slack prevents a 21st step of almost no length.
  for (Seconds rolled = 0; rolled < kSlowRollTime - kRoundingSlack; rolled += kFaceChange) {
    die.picture.setSprite(sprites.Get(Random::range(0, kDieFaces)));
    co_await seconds(std::min(kFaceChange, kSlowRollTime - rolled));
  }
  animate(die.picture).stop();
  // Sprites count from 0 and faces from 1, so a six is sprite 5. The wobble has to be stopped
  // before this, or it would go on turning the die after the rotation is reset.
  die.picture.setSprite(sprites.Get(face - 1));
  die.picture.setRotation(0);

  co_await seconds(kShowTime);
  animate(die.picture).scaleTo(kRestingScale, kPutAwayTime);
  animate(die.picture).moveTo(die.resultPoint, kPutAwayTime).ease(Ease::Linear);
}

}  // namespace veska
