/*
 * Shows the result of two dice, either thrown in the open or lying under a cover that the player
 * drags away. ShowDice first stops whatever the previous round left running and stores the faces,
 * then takes one of the two ways. An open throw shows the faces when it lands, whereas under the
 * cover they are in place from the start and the drag handler reports when they are uncovered.
 */
#include "minigames/taixiumini/LuckyDice.h"

#include "engine/Random.h"
#include "minigames/common/DiceSprites.h"

namespace veska {
namespace {

constexpr std::array kThrownTo{Point(-91, -35), Point(48, -59)};
constexpr std::array kRestAt{Point(-47, -13), Point(38, -28)};
constexpr Seconds kHalfThrow = 2;
constexpr double kTumble = 200;  // degrees

constexpr Point kCoverAt{0, -20};
constexpr Seconds kShakeTime = 4;
// Any further and the dice would peep out from under the cover.
constexpr double kShakeReach = 24;

Sprite faceOf(int face) { return DiceSprites::pips().Get(face - 1); }

}  // namespace

GizmosController::GizmosController(Node root, Node bound, Callback<> reveal) : Component(root) {
  const Touch touch = root;
  touch.onPress([this, touch, bound](Point finger) {
    animate(touch).stop();
    // Keeps the cover at the same distance from the finger: held at (110, 45) while it stands at
    // (100, 50), it stays (-10, 5) away instead of jumping to the fingertip.
    grabOffset = touch.worldPosition() - finger;
    // The cover may have been put back since the last drag, so its state is measured afresh at
    // each press.
    clear = !touch.overlaps(bound);
  });
  // Once as the cover leaves the bowl, not on every step after: the reveal has its sound.
  touch.onDrag([this, touch, bound, reveal](Point finger) {
    touch.setWorldPosition(finger + grabOffset);
    // std::exchange returns the old state while storing the new one, so reveal runs only on the
    // step from overlapping to clear. Dragging the cover back and off again runs it once more.
    if (!std::exchange(clear, !touch.overlaps(bound)) && clear) reveal();
  });
}

LuckyDice::LuckyDice(Node root, Callback<> onUncovered) : Component(root) {
  attach<GizmosController>("cover", part("bound"), std::move(onUncovered));
}

void LuckyDice::ShowDice(const Dice& faces, bool covered) {
  stopTasks();
  for (const Picture& die : dice) {
    animate(die).stop();
    die.setScale(1);
    die.setRotation(0);
  }
  root.show();
  // Must be stored before either way begins, since showResult reads it.
  diceResult = faces;
  mask.show(covered);
  if (covered) return shakeCover();
  start(flyIn());
}

Task LuckyDice::flyIn() {
  // The first die's steps change the faces of both dice, so the second needs no handler of its
  // own. In the same way the end of its second half shows both results.
  animate(dice[0]).moveTo(kThrownTo[0], kHalfThrow).onStep([this] { showRandomFaces(); });
  animate(dice[1]).moveTo(kThrownTo[1], kHalfThrow);
  scaleDice(2);
  // The wobble spans both halves, 4 s in all, while movement and scale are set anew for each half.
  for (const Picture& die : dice) animate(die).wobble(kTumble, 2 * kHalfThrow);
  co_await seconds(kHalfThrow);

  animate(dice[0]).moveTo(kRestAt[0], kHalfThrow).onStep([this] { showRandomFaces(); }).then([this] { showResult(); });
  animate(dice[1]).moveTo(kRestAt[1], kHalfThrow);
  scaleDice(1);
}

void LuckyDice::shakeCover() {
  dice[0].setPosition(kRestAt[0]);
  dice[1].setPosition(kRestAt[1]);
  showResult();
  // A shake left from the last round must end before the cover is put back, or it could move it
  // away again.
  animate(mask).stop();
  mask.setOpacity(1);
  mask.setPosition(kCoverAt);
  animate(mask).shake(kShakeReach, kShakeTime);
}

void LuckyDice::scaleDice(double scale) const {
  for (const Picture& die : dice) animate(die).scaleTo(scale, kHalfThrow);
}

void LuckyDice::showResult() const {
  for (std::size_t i = 0; i < dice.size(); ++i) dice[i].setSprite(faceOf(diceResult[i]));
}

// A tumbling die never shows its six.
void LuckyDice::showRandomFaces() const {
  for (const Picture& die : dice) die.setSprite(faceOf(Random::range(1, kDieFaces)));
}

}  // namespace veska
