// The wheel that all three prize wheels turn: its face, its rotation and its ring of lights.
#pragma once

#include <span>

#include "engine/Component.h"
#include "minigames/wheels/WheelRules.h"

namespace veska {

class PrizeWheel : public Component {
 public:
  explicit PrizeWheel(Node root, std::span<const WheelPrize> prizes = {});

  // For a wheel whose prizes are part of its picture.
  void showFace(const Sprite& picture) const { Picture(part("face")).setSprite(picture); }

  // Replaces any rotation. It runs on while the wheel is hidden.
  Tween turnTo(int target, Seconds duration, Ease ease);
  // The same, with the lights racing until it stops.
  void spinTo(int angle, Seconds duration, Ease ease, Callback<> stopped);

  // Alternates the lights for a spin of this length, ever more slowly towards its end.
  void blink(Seconds duration) { stopBlinking(), start(blinkFor(duration)); }
  void stopBlinking() { stopTasks(); }

 private:
  Task blinkFor(Seconds remaining);

  // Shows the turn's angle where the eye can tell it from the one shown.
  void showTurn(int target);

  Node disc = part("disc");
  double angle = 0;  // where the turn has got to; the disc shows it
  Seconds shownAt = 0;
  bool isLight = true;  // the even lights are lit
};

}  // namespace veska
