// Changes over time, on the game clock:
//
//   animate(card).moveTo({0, 60}, 0.3).ease(Ease::OutBack).delay(0.1).then([this] { reveal(); });
//
// A tween reads its starting value when it begins, and then replaces any running tween of the same
// kind on the same node. It ends with its node or its component; hiding either does not end it.
#pragma once

#include <QEasingCurve>
#include <memory>

#include "engine/Node.h"
#include "engine/Task.h"

namespace veska {

using Ease = QEasingCurve::Type;

struct TweenState;

class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(const std::shared_ptr<TweenState>& state) : state(state) {}

  Tween ease(Ease curve) const;  // OutQuad unless said
  Tween delay(Seconds wait) const;
  Tween repeat(int times) const;
  // Every second repetition runs backwards.
  Tween yoyo(int times) const;
  Tween onStep(std::function<void()> step) const;
  // Runs at the end, but not when the tween is stopped or replaced.
  Tween then(std::function<void()> end) const;

  bool running() const;
  void pause(bool paused = true) const;
  void stop() const;

  // Waits until the tween has ended, however it ends.
  Wait operator co_await() const;

 private:
  template <class Change>
  Tween with(Change change) const;

  std::weak_ptr<TweenState> state;
};

// Starts tweens on one node. Components get one from animate().
class Animator {
 public:
  Animator(Node node, Lifetime owner) : node(std::move(node)), owner(std::move(owner)) {}

  Tween moveTo(Point position, Seconds duration) const;
  Tween flyTo(Point worldPosition, Seconds duration) const;
  Tween resizeTo(Size size, Seconds duration) const;
  Tween scaleTo(double scale, Seconds duration) const;
  // Plays every whole turn up to the angle, from the present angle reduced to 0..360.
  Tween rotateTo(double degrees, Seconds duration) const;
  Tween fadeTo(double opacity, Seconds duration) const;
  // From scale 1 through each of the scales in turn, linearly.
  Tween pulse(std::vector<double> scales, Seconds stepDuration) const;
  // Trembles around the present position or angle, dying away.
  Tween shake(double reach, Seconds duration) const;
  Tween wobble(double degrees, Seconds duration) const;
  // Reports a number on its way; these never replace one another.
  Tween value(double from, double to, Seconds duration, std::function<void(double)> report) const;

  // Stops every tween of the node.
  void stop() const;

 private:
  enum class Channel { None, Position, Size, Scale, Rotation, Opacity };
  using Step = std::function<void(double progress)>;
  friend struct TweenState;

  Tween add(Channel channel, Seconds duration, std::function<Step()> begin) const;

  Node node;
  Lifetime owner;
};

// Called by the frame loop.
void advanceTweens(Seconds elapsed);

}  // namespace veska
