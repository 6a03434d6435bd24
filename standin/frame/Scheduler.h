// The stand-in's own clock and the timers that run on it.
#pragma once

#include <QDateTime>
#include <map>
#include <memory>

#include "engine/Callback.h"
#include "engine/Clock.h"

namespace veska::standin {

// A handle on something scheduled. Dropping it cancels nothing.
class Timer {
 public:
  bool pending() const { return !action.expired() && *action.lock(); }
  void cancel() {
    if (const auto waiting = action.lock()) *waiting = {};
  }

 private:
  friend class Scheduler;
  std::weak_ptr<Callback<>> action;
};

class Scheduler {
 public:
  // Seconds since the start.
  Seconds now() const { return time; }
  QDateTime dateTime() const { return startedAt.addMSecs(qRound64(time * 1000)); }
  // Moves the calendar without running a timer.
  void setDateTime(const QDateTime& dateTime) { startedAt = dateTime.addMSecs(-qRound64(time * 1000)); }

  // Runs the action once, unless it is cancelled or its owner ends first.
  Timer after(Seconds delay, Callback<> action);
  // Runs the timers that fall due, in order, each at its own time.
  void advance(Seconds seconds);

 private:
  Seconds time = 0;
  QDateTime startedAt = QDateTime::currentDateTime();
  std::multimap<Seconds, std::shared_ptr<Callback<>>> timers;
};

}  // namespace veska::standin
