// Coroutines that a component runs across frames:
//
//   Task Room::showResult(Result result) {      // take arguments by value: the caller will be gone
//     banner.show();
//     co_await seconds(3);
//     co_await animate(banner).fadeTo(0, 0.5);
//   }
//   start(showResult(result));
//
// Write them as member functions. A lambda's captures would be gone after the first wait.
//
// A frame notices a wait up to a frame after it is over. A timed wait that a task begins as it comes out of
// another counts from when that one was due, so that a run of waits keeps to the clock on frames of any length;
// any other counts from the frame it begins on, and none is due before that frame. A wait towards a moment
// computed from the clock is untilGameTime() or untilRealTime(): seconds() would shorten it by the lateness.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/Clock.h"

namespace veska {

class RunningTask;

// Awaiting a Task runs it as part of the task that awaits it.
class [[nodiscard]] Task {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame finished) const noexcept { return finished.promise().caller; }
    };

    Task get_return_object() { return Task(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    RunningTask* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Task(Task&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  ~Task() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) const;
  void await_resume() const;

 private:
  friend class RunningTask;
  explicit Task(Frame frame) : frame(frame) {}

  Frame frame;
};

// Suspends a task until a later frame on which the condition holds, or a timed wait is due.
struct [[nodiscard]] Wait {
  enum class Timing { None, For, Until };

  std::function<bool()> over;
  bool alreadyOver = false;
  Timing timing = Timing::None;
  Seconds gameTime = 0;

  bool await_ready() const { return alreadyOver; }
  void await_suspend(Task::Frame waiting);
  void await_resume() const {}
};

Wait nextFrame();
Wait seconds(Seconds gameTime);
Wait untilGameTime(Seconds gameTime);
Wait untilRealTime(Seconds realTime);
// Does not wait at all when the condition already holds.
Wait until(std::function<bool()> condition);

// A started task, as its component keeps it.
class RunningTask {
 public:
  explicit RunningTask(Task task);

  void resume();
  void resumeIfDue();
  // A task that stops itself runs on to its next wait.
  void stop();
  bool running() const { return !stopped; }

 private:
  friend struct Wait;

  std::optional<Task> task;
  std::coroutine_handle<> waiting;
  std::function<bool()> waitIsOver;
  // Of the timed wait that the task is waiting on, then of the one it is coming out of.
  std::optional<Seconds> due;
  std::uint64_t waitingSinceFrame = 0;
  bool executing = false;
  bool stopped = false;
};

class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(const std::shared_ptr<RunningTask>& task) : task(task) {}

  bool running() const;
  void stop() const;

 private:
  std::weak_ptr<RunningTask> task;
};

}  // namespace veska
