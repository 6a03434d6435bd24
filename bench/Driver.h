// Runs the client against a stand-in in the same process at the real pace, drawing every frame with
// the software renderer, and drives it with pointer events as a player would.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <array>
#include <functional>

#include "engine/Node.h"
#include "standin/StandIn.h"

class QQuickItem;

namespace veska::bench {

// Milliseconds of a run of frames, sorted on demand.
class Sample {
 public:
  void add(double milliseconds) { values.push_back(milliseconds); }
  double median();
  double percentile(double share);
  size_t size() const { return values.size(); }

 private:
  std::vector<double> values;
};

double median(const std::vector<double>& values);
// The process's peak resident memory so far, in megabytes.
double peakMegabytes();
// The CPU time that the process has used, in seconds.
double cpuSeconds();

class Driver {
 public:
  explicit Driver(standin::StandIn& server);

  // One frame: the stand-in, the sockets, the client's frame and a drawing. Gives its work in
  // milliseconds, and then waits out the rest of the frame's time.
  double frame();
  // Frames until the condition holds; false when it still does not after `limit` seconds.
  bool until(const std::function<bool()>& condition, double limit);
  // Frames for this long; their work goes to `work` when one is given.
  void play(double seconds, Sample* work = nullptr);
  // Runs the client as the program does, on a timer, drawing only what changed.
  void idle(double seconds);

  // The front visible item at this path of objectNames, or null.
  QQuickItem* find(const QString& path) const;
  bool sees(const QString& path) const { return find(path) != nullptr; }
  // A press and release on the item; throws when it is not there.
  void tap(const QString& path);
  void type(const QString& path, const QString& text);

  // Frames drawn so far.
  int framesDrawn = 0;

 private:
  void draw();

  standin::StandIn& server;
  QElapsedTimer sinceLastFrame;
  // With VESKA_BENCH_FRAMES set, each frame slower than 8 ms is printed with the time of its steps.
  const bool showSlowFrames = qEnvironmentVariableIsSet("VESKA_BENCH_FRAMES");
  QElapsedTimer steps;
  std::array<double, 4> stepAt{};
};

}  // namespace veska::bench
