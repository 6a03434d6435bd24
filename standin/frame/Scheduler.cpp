/*
 * Runs due timers one after another on a clock that moves only when advance is called.
 */
#include "standin/frame/Scheduler.h"

#include "engine/Log.h"

namespace veska::standin {

Timer Scheduler::after(Seconds delay, Callback<> action) {
  Timer timer;
  timer.action = timers.emplace(time + std::max(delay, 0.0), std::make_shared<Callback<>>(std::move(action)))->second;
  return timer;
}

void Scheduler::advance(Seconds seconds) {
  const Seconds end = time + seconds;
  while (!timers.empty() && timers.begin()->first <= end) {
    time = timers.begin()->first;
    // Copied and erased before it runs, so that the action can schedule further timers. One that
    // falls due by the end still runs in this call.
    const Callback<> action = *timers.begin()->second;
    timers.erase(timers.begin());
    guarded(action);
  }
  time = end;
}

}  // namespace veska::standin
