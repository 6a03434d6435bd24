/*
 * Keeps the run's tweens in one list and moves them on by the time that each call of
 * advanceTweens() brings. An Animator method adds a TweenState with a begin function, which reads
 * the node's starting value when the tween first plays and returns the step that sets the values
 * after it. Tween handles hold only weak pointers to these states. Stopping, replacing and
 * finishing just mark a state as ended, and advanceTweens() erases the marked ones after its pass.
 */
#include "engine/Tween.h"

#include <numbers>

#include "engine/Log.h"

namespace veska {

struct TweenState {
  // Also false once the node or the owner has gone, so such a tween is dropped without its atEnd.
  bool live() const { return !ended && node && !owner.expired(); }
  // Only a tween that has begun can be replaced. One still in its delay stays, and replaces this
  // one when its own turn to begin comes.
  bool replaces(const TweenState& other) const {
    return &other != this && other.step && channel != Animator::Channel::None && other.channel == channel &&
           other.node == node;
  }

  Node node;
  Lifetime owner;
  Animator::Channel channel;
  Seconds duration;
  std::function<Animator::Step()> begin;

  Animator::Step step;  // set once the tween has begun
  QEasingCurve curve{Ease::OutQuad};
  Seconds played = 0;  // negative during the delay
  int repetitions = 1;
  bool yoyo = false;
  bool paused = false;
  bool ended = false;
  std::function<void()> afterStep;
  std::function<void()> atEnd;
};

namespace {

constexpr double kShakesPerSecond = 9;

struct Tweens {
  std::vector<std::shared_ptr<TweenState>> all;
};

auto& tweens() { return perRun<Tweens>().all; }

template <class Value>
Value blend(const Value& from, const Value& to, double progress) {
  // At progress 1 this gives `to` itself. Curves such as OutBack pass values beyond 1, which carry
  // the result past `to` for a while.
  return from * (1 - progress) + to * progress;
}

// A sine whose strength falls evenly to zero at progress 1, so the node ends where it rested. With
// a duration of 0.5 and a pace of 1 it makes 9 * 0.5 = 4.5 swings.
double tremor(double progress, Seconds duration, double pace) {
  return (1 - progress) * std::sin(2 * std::numbers::pi * kShakesPerSecond * pace * duration * progress);
}

void begin(TweenState& tween) {
  // Comes before the starting value is read. The replaced tween leaves the node where its last
  // step put it, and the new one goes on from there.
  for (const auto& other : tweens()) other->ended |= tween.replaces(*other);
  tween.step = tween.begin();
}

void advance(TweenState& tween, Seconds elapsed) {
  tween.played += elapsed;
  // Returns before begin(), so during a delay the node is left alone and an earlier tween of the
  // same channel plays on.
  if (tween.played < 0) return;
  if (!tween.step) begin(tween);

  // A duration of zero or less finishes on the first step, even when repeated forever, which also
  // keeps the divisions below from dividing by zero.
  const bool finished = tween.duration <= 0 || (tween.repetitions != Tween::kForever &&
                                                tween.played + kRoundingSlack >= tween.duration * tween.repetitions);
  // With a duration of 0.5 and repeat(3), 1.2 seconds played give round 2 and progress 0.4. On
  // finishing, the round is the last one: yoyo(2) ends in round 1, which runs backwards, so the
  // curve is asked for progress 0.
  const int round = finished ? tween.repetitions - 1 : static_cast<int>(tween.played / tween.duration);
  const double progress = finished ? 1 : tween.played / tween.duration - round;
  tween.step(tween.curve.valueForProgress(tween.yoyo && round % 2 ? 1 - progress : progress));
  if (tween.afterStep) tween.afterStep();
  // The step or afterStep may have stopped this tween or destroyed its node, and then atEnd must
  // not run.
  if (!finished || !tween.live()) return;

  // Set before the callback, so that running() is already false inside it.
  tween.ended = true;
  if (tween.atEnd) tween.atEnd();
}

}  // namespace

void advanceTweens(Seconds elapsed) {
  // A copy, because callbacks may add tweens and so reallocate the list. Tweens added during the
  // pass are first advanced by the next call.
  const auto snapshot = tweens();
  for (const auto& tween : snapshot) {
    // Tested at the tween's turn, since one before it in the same pass may have ended it.
    if (!tween->live() || tween->paused) continue;
    // Stays true when advance() throws, so a tween that fails is ended instead of failing again on
    // the next call.
    bool failed = true;
    guarded([&] {
      advance(*tween, elapsed);
      failed = false;
    });
    tween->ended |= failed;
  }
  std::erase_if(tweens(), [](const auto& tween) { return !tween->live(); });
}

template <class Change>
Tween Tween::with(Change change) const {
  // Does nothing through an empty handle or after the state has been erased, so a handle may be
  // kept past the end of its tween.
  if (const auto tween = state.lock()) change(*tween);
  return *this;
}

Tween Tween::ease(Ease curve) const {
  return with([&](TweenState& tween) { tween.curve = curve; });
}

Tween Tween::delay(Seconds wait) const {
  // Sets the time played instead of adding to it, so a second call replaces the first delay.
  return with([&](TweenState& tween) { tween.played = -wait; });
}

Tween Tween::repeat(int times) const {
  return with([&](TweenState& tween) { tween.repetitions = times; });
}

Tween Tween::yoyo(int times) const {
  // Counts single passes: yoyo(2) goes there and back once.
  return repeat(times).with([](TweenState& tween) { tween.yoyo = true; });
}

Tween Tween::onStep(std::function<void()> step) const {
  return with([&](TweenState& tween) { tween.afterStep = std::move(step); });
}

Tween Tween::then(std::function<void()> end) const {
  return with([&](TweenState& tween) { tween.atEnd = std::move(end); });
}

bool Tween::running() const {
  const auto tween = state.lock();
  return tween && tween->live();
}

void Tween::pause(bool paused) const {
  with([&](TweenState& tween) { tween.paused = paused; });
}

void Tween::stop() const {
  with([](TweenState& tween) { tween.ended = true; });
}

Wait Tween::operator co_await() const {
  // The captured handle is weak, so waiting does not keep the tween alive. One that has already
  // ended does not suspend the task at all.
  return until([tween = *this] { return !tween.running(); });
}

Tween Animator::add(Channel channel, Seconds duration, std::function<Step()> begin) const {
  // The begin function is not called here, so the settings chained onto the returned handle are in
  // place before the first step.
  return Tween(tweens().emplace_back(std::make_shared<TweenState>(
      TweenState{.node = node, .owner = owner, .channel = channel, .duration = duration, .begin = std::move(begin)})));
}

Tween Animator::moveTo(Point position, Seconds duration) const {
  return add(Channel::Position, duration, [node = node, position] {
    return [=, from = node.position()](double progress) { node.setPosition(blend(from, position, progress)); };
  });
}

Tween Animator::flyTo(Point worldPosition, Seconds duration) const {
  // Shares the Position channel with moveTo() and shake(), so when one of them begins on a node, a
  // running one ends.
  return add(Channel::Position, duration, [node = node, worldPosition] {
    return [=, from = node.worldPosition()](double progress) {
      node.setWorldPosition(blend(from, worldPosition, progress));
    };
  });
}

Tween Animator::resizeTo(Size size, Seconds duration) const {
  return add(Channel::Size, duration, [node = node, size] {
    return [=, from = node.size()](double progress) { node.setSize(blend(from, size, progress)); };
  });
}

Tween Animator::scaleTo(double scale, Seconds duration) const {
  return add(Channel::Scale, duration, [node = node, scale] {
    return [=, from = node.scale()](double progress) { node.setScale(blend(from, scale, progress)); };
  });
}

Tween Animator::rotateTo(double degrees, Seconds duration) const {
  return add(Channel::Rotation, duration, [node = node, degrees] {
    // An angle of -90 becomes 270, and 450 becomes 90, from where rotateTo(360) turns through 270
    // degrees.
    const double from = node.rotation() - 360 * std::floor(node.rotation() / 360);
    return [=](double progress) { node.setRotation(blend(from, degrees, progress)); };
  });
}

Tween Animator::fadeTo(double opacity, Seconds duration) const {
  return add(Channel::Opacity, duration, [node = node, opacity] {
    return [=, from = node.opacity()](double progress) { node.setOpacity(blend(from, opacity, progress)); };
  });
}

Tween Animator::pulse(std::vector<double> scales, Seconds stepDuration) const {
  const int steps = static_cast<int>(scales.size());
  // Inserted after the steps are counted, so the list holds one scale more than there are steps
  // and index + 1 stays in range.
  scales.insert(scales.begin(), 1);
  const auto begin = [node = node, scales = std::move(scales), steps] {
    return [=](double progress) {
      // Progress 1 would give an index of `steps`, so it is held to the last step. With scales
      // {1.2, 1} and progress 0.75, the index is 1 and the scale is half way from 1.2 to 1, at
      // 1.1.
      const int index = std::min(static_cast<int>(progress * steps), steps - 1);
      node.setScale(blend(scales.at(index), scales.at(index + 1), progress * steps - index));
    };
  };
  // The default OutQuad would rush through the first steps and linger on the last.
  return add(Channel::Scale, stepDuration * steps, begin).ease(Ease::Linear);
}

Tween Animator::shake(double reach, Seconds duration) const {
  const auto begin = [node = node, reach, duration] {
    return [=, rest = node.position()](double progress) {
      // The two axes tremble at different paces, so the node does not just slide along one
      // diagonal.
      node.setPosition(rest + reach * Point(tremor(progress, duration, 1), tremor(progress, duration, 0.7)));
    };
  };
  return add(Channel::Position, duration, begin).ease(Ease::Linear);
}

Tween Animator::wobble(double degrees, Seconds duration) const {
  const auto begin = [node = node, degrees, duration] {
    return [=, rest = node.rotation()](double progress) {
      node.setRotation(rest + degrees * tremor(progress, duration, 1));
    };
  };
  return add(Channel::Rotation, duration, begin).ease(Ease::Linear);
}

Tween Animator::value(double from, double to, Seconds duration, std::function<void(double)> report) const {
  const auto begin = [from, to, report = std::move(report)] {
    return [=](double progress) { report(blend(from, to, progress)); };
  };
  // Without a channel it replaces nothing, yet it still carries the node: it ends with the node,
  // and stop() ends it too.
  return add(Channel::None, duration, begin).ease(Ease::Linear);
}

void Animator::stop() const {
  // Takes in tweens still in their delay. Their then() callbacks do not run.
  for (const auto& tween : tweens()) tween->ended |= tween->node == node;
}

}  // namespace veska
