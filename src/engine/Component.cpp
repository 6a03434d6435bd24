/*
 * Runs a component's tasks and calls its handlers as its root is shown, updated, hidden and ended.
 * The handlers and resumed tasks run inside guarded().
 */
#include "engine/Component.h"

#include "engine/internal/Registry.h"

namespace veska {
namespace {

// Both parameters are taken by value, so the coroutine keeps its own copies through the wait.
Task delayed(Seconds wait, std::function<void()> action) {
  co_await seconds(wait);
  action();
}

}  // namespace

void detail::adopt(std::unique_ptr<Component> component) { registry().adopt(std::move(component)); }

Component::Component(const Node& root) : Owner(root.owner), root(root), order(registry().nextOrder()) {}

Component::~Component() { QObject::disconnect(visibility); }

TaskHandle Component::start(Task task) {
  if (!alive()) return {};
  // This copy of the pointer keeps the task alive if its first steps call stopTasks().
  const auto running = tasks.emplace_back(std::make_shared<RunningTask>(std::move(task)));
  running->resume();
  return TaskHandle(running);
}

TaskHandle Component::after(Seconds wait, std::function<void()> action) {
  return start(delayed(wait, std::move(action)));
}

void Component::stopTasks() {
  for (const auto& task : std::exchange(tasks, {})) task->stop();
}

void Component::followVisibility() {
  if (!alive() || root.active() == wasActive) return;
  wasActive = !wasActive;
  if (!wasActive) stopTasks();
  guarded([this] { wasActive ? onShown() : onHidden(); });
}

void Component::startIfNew() {
  if (started || !wasActive || !alive()) return;
  started = true;
  guarded([this] { onStart(); });
}

void Component::runFrame(Seconds elapsed) {
  if (started && wasActive && alive()) guarded([&] { onUpdate(elapsed); });
  // Loops over a copy, because a resumed task may start or stop others; one started here is first
  // resumed next frame.
  for (const auto& task : std::vector(tasks)) guarded([&] { task->resumeIfDue(); });
  std::erase_if(tasks, [](const auto& task) { return !task->running(); });
}

void Component::end() {
  // Expiring first makes start() refuse new tasks while the old ones are stopped.
  expire();
  stopTasks();
}

}  // namespace veska
