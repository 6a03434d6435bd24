// The one source of time. The frame loop advances it, so a test decides how fast time passes.
#pragma once

#include <QDateTime>
#include <cmath>

#include "engine/PerRun.h"

namespace veska {

using Seconds = double;

// Frame times add up with rounding errors; a wait this close to its end is over.
inline constexpr Seconds kRoundingSlack = 1e-6;
// Counting whole seconds, a remainder this small is none.
inline constexpr Seconds kWholeSecondSlack = 1e-3;

class Clock {
 public:
  // Game time since the start: it stands still while the application is suspended.
  static Seconds now() { return instance().game; }
  // Real time since the start: it runs on through a suspension.
  static Seconds realNow() { return instance().real; }
  // The device's local date and time.
  static QDateTime dateTime() { return instance().startedAt.addMSecs(qRound64(realNow() * 1000)); }
  static std::uint64_t frame() { return instance().frames; }
  // The whole seconds of real time until `end`, the one under way counted as whole. A wait ends up to
  // kRoundingSlack early, on a clock that adds up frame times with rounding errors: a second that is this nearly
  // over counts as over.
  static int secondsUntil(Seconds end) { return static_cast<int>(std::ceil(end - realNow() - kWholeSecondSlack)); }

  static void advance(Seconds gameTime, Seconds realTime) {
    ++instance().frames;
    instance().game += gameTime;
    instance().real += realTime;
  }

 private:
  static Clock& instance() { return perRun<Clock>(); }

  std::uint64_t frames = 0;
  Seconds game = 0;
  Seconds real = 0;
  QDateTime startedAt = QDateTime::currentDateTime();
};

}  // namespace veska
