/*
 * Suspends and resumes coroutines across frames. A wait stores its condition in the RunningTask,
 * and resumeIfDue() tests it on later frames. Awaiting a Task instead hands control straight to
 * the inner coroutine, which goes back to its caller at its final suspension.
 */
#include "engine/Task.h"

#include <algorithm>

#include "engine/Log.h"

namespace veska {

Task::Frame Task::await_suspend(Frame caller) const {
  // Passed down at each await, so that a wait at any depth finds the one RunningTask to suspend.
  frame.promise().run = caller.promise().run;
  frame.promise().caller = caller;
  return frame;
}

void Task::await_resume() const {
  if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

void Wait::await_suspend(Task::Frame waiting) {
  RunningTask& run = *waiting.promise().run;
  run.waiting = waiting;
  run.waitingSinceFrame = Clock::frame();
  if (timing == Timing::None) {
    run.due.reset();
    run.waitIsOver = std::move(over);
    return;
  }
  // Waits shorter than a frame, which last a frame, would otherwise shorten the ones after them.
  const Seconds due =
      std::max(Clock::now(), timing == Timing::Until ? gameTime : run.due.value_or(Clock::now()) + gameTime);
  // If the last wait was due at 10.0 and the task comes out of it at 10.03, seconds(1) is due at
  // 11.0, while seconds(0.01) would give 10.01 and is raised to 10.03.
  run.due = due;
  run.waitIsOver = [due] { return Clock::now() >= due - kRoundingSlack; };
}

Wait nextFrame() {
  return {[] { return true; }};
}

Wait seconds(Seconds gameTime) { return {.timing = Wait::Timing::For, .gameTime = gameTime}; }

Wait untilGameTime(Seconds gameTime) { return {.timing = Wait::Timing::Until, .gameTime = gameTime}; }

Wait untilRealTime(Seconds realTime) {
  return {[realTime] { return Clock::realNow() >= realTime - kRoundingSlack; }};
}

Wait until(std::function<bool()> condition) {
  const bool holds = condition();
  return {std::move(condition), holds};
}

// The promise keeps this address, so a RunningTask must stay where it was built.
RunningTask::RunningTask(Task started) : task(std::move(started)), waiting(task->frame) {
  task->frame.promise().run = this;
}

void RunningTask::resume() {
  executing = true;
  waiting.resume();
  executing = false;

  // stop() leaves the task in place while it executes, so it is still here.
  const bool finished = task->frame.done();  // NOLINT(bugprone-unchecked-optional-access)
  if (finished) guarded([this] { task->await_resume(); });
  if (finished || stopped) stop();
}

void RunningTask::resumeIfDue() {
  if (!stopped && Clock::frame() > waitingSinceFrame && waitIsOver()) resume();
}

void RunningTask::stop() {
  stopped = true;
  // A coroutine must not be destroyed while it executes, so resume() calls stop() again once it
  // has suspended.
  if (!executing) task.reset();
}

bool TaskHandle::running() const {
  const auto alive = task.lock();
  return alive && alive->running();
}

void TaskHandle::stop() const {
  if (const auto alive = task.lock()) alive->stop();
}

}  // namespace veska
