#include "bench/Driver.h"

#include <sys/resource.h>

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/Stage.h"
#include "engine/Visible.h"

namespace veska::bench {
namespace {

constexpr double kFrameMilliseconds = 1000.0 / 60;
constexpr double kSlowFrame = 8;

void sendMouse(QEvent::Type type, QPointF place) {
  // Press and release must be stamped by one clock, so it starts once and lives on between calls.
  static QElapsedTimer sinceStart = [] {
    QElapsedTimer timer;
    timer.start();
    return timer;
  }();
  QMouseEvent event(type, place, place, place, Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  // Flickables tell a tap from a drag by the time between press and release.
  event.setTimestamp(static_cast<quint64>(sinceStart.elapsed()));
  QCoreApplication::sendEvent(&stage().window(), &event);
}

}  // namespace

double Sample::median() { return percentile(0.5); }

// Takes the nearest rank and does not interpolate. Of 4 values the median has rank lround(1.5) =
// 2, the upper of the middle two; of 10 values the 99th percentile has rank lround(8.91) = 9, the
// largest. Sorting reorders the sample in place, and an empty one gives 0.
double Sample::percentile(double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  const auto rank = static_cast<size_t>(std::lround(share * static_cast<double>(values.size() - 1)));
  return values[std::min(rank, values.size() - 1)];
}

double median(const std::vector<double>& values) {
  Sample sample;
  for (const double value : values) sample.add(value);
  return sample.median();
}

// Linux counts ru_maxrss in kilobytes. The peak never falls, so a later reading includes whatever
// ran before it.
double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Sums the time of every thread, so it can grow faster than the wall clock.
double cpuSeconds() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

Driver::Driver(standin::StandIn& server) : server(server) {
  // The connections capture this without a context object, so the driver must outlive the window's
  // last frame.
  QObject::connect(&stage().window(), &QQuickWindow::frameSwapped, [this] { ++framesDrawn; });
  if (showSlowFrames) {
    QQuickWindow* window = &stage().window();
    // Stamps count from the restart of steps just before draw(), so the first one is the time
    // spent polishing.
    const auto stamp = [this](int step) {
      return [this, step] { stepAt[step] = static_cast<double>(steps.nsecsElapsed()) / 1e6; };
    };
    QObject::connect(window, &QQuickWindow::beforeSynchronizing, stamp(0));
    QObject::connect(window, &QQuickWindow::afterSynchronizing, stamp(1));
    QObject::connect(window, &QQuickWindow::afterRendering, stamp(2));
    QObject::connect(window, &QQuickWindow::frameSwapped, stamp(3));
  }
  sinceLastFrame.start();
}

double Driver::frame() {
  // After a long pause the game moves on by a third of a second at most: 2 s of waiting still
  // counts as 0.33 s.
  const double elapsed = std::min(static_cast<double>(sinceLastFrame.nsecsElapsed()) / 1e9, 1.0 / 3);
  sinceLastFrame.restart();
  server.advance(elapsed);
  // Pending events, such as network replies, are handled before the stopwatch starts and stay out
  // of the figure.
  QCoreApplication::processEvents();

  QElapsedTimer work;
  work.start();
  stage().frame(elapsed, elapsed);
  const double logic = static_cast<double>(work.nsecsElapsed()) / 1e6;
  // No event loop is returned to between frames here, so deferred deletions are delivered by hand,
  // before drawing and within the measured work.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const double deleted = static_cast<double>(work.nsecsElapsed()) / 1e6;
  steps.start();
  draw();
  const double milliseconds = static_cast<double>(work.nsecsElapsed()) / 1e6;
  if (showSlowFrames && milliseconds > kSlowFrame) {
    std::fprintf(stderr,
                 "slow frame %.1f ms: logic %.1f, deleting %.1f, polish %.1f, sync %.1f, render %.1f, swap %.1f\n",
                 milliseconds, logic, deleted - logic, stepAt[0], stepAt[1] - stepAt[0], stepAt[2] - stepAt[1],
                 stepAt[3] - stepAt[2]);
  }

  // The slot counts from the start of the frame, server and events included: after 10 ms about 6.7
  // ms are slept. The sleep is not part of the returned work.
  const double left = kFrameMilliseconds - static_cast<double>(sinceLastFrame.nsecsElapsed()) / 1e6;
  if (left > 0) QThread::usleep(static_cast<unsigned long>(left * 1000));
  return milliseconds;
}

void Driver::draw() {
  // The basic loop draws as it handles the request, so the frame is on screen when this returns.
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(&stage().window(), &request);
}

// A condition that already holds costs no frame. The limit is wall time, checked between frames,
// so a slow frame can overrun it.
bool Driver::until(const std::function<bool()>& condition, double limit) {
  QElapsedTimer waited;
  waited.start();
  while (!condition()) {
    if (static_cast<double>(waited.elapsed()) / 1000 > limit) return false;
    frame();
  }
  return true;
}

void Driver::play(double seconds, Sample* work) {
  QElapsedTimer played;
  played.start();
  while (static_cast<double>(played.elapsed()) / 1000 < seconds) {
    const double milliseconds = frame();
    if (work) work->add(milliseconds);
  }
}

void Driver::idle(double seconds) {
  QTimer frames;
  frames.setTimerType(Qt::PreciseTimer);
  frames.callOnTimeout([this] {
    const double elapsed = std::min(static_cast<double>(sinceLastFrame.nsecsElapsed()) / 1e9, 1.0 / 3);
    sinceLastFrame.restart();
    server.advance(elapsed);
    stage().frame(elapsed, elapsed);
  });
  // The interval is cut to 16 ms, slightly faster than 60 a second.
  frames.start(static_cast<int>(kFrameMilliseconds));
  QTimer end;
  end.setSingleShot(true);
  QEventLoop loop;
  end.callOnTimeout(&loop, &QEventLoop::quit);
  end.start(static_cast<int>(seconds * 1000));
  loop.exec();
}

QQuickItem* Driver::find(const QString& path) const {
  const std::vector<QQuickItem*> found = visibleAt(stage().canvas().item(), path);
  return found.empty() ? nullptr : found.back();
}

void Driver::tap(const QString& path) {
  QQuickItem* item = find(path);
  if (!item) throw std::runtime_error(("nothing visible is named " + path).toStdString());
  // The centre is taken before the first frame, which may move or destroy the item; the release
  // uses the same point and never touches the item again.
  const QPointF centre = item->mapToScene(item->boundingRect().center());
  sendMouse(QEvent::MouseButtonPress, centre);
  frame();
  sendMouse(QEvent::MouseButtonRelease, centre);
  frame();
}

void Driver::type(const QString& path, const QString& text) {
  tap(path);
  QQuickItem* field = stage().window().activeFocusItem();
  if (!field) throw std::runtime_error(("no field to type in at " + path).toStdString());
  // Selecting everything first lets one backspace clear the old text, so typing replaces it.
  QMetaObject::invokeMethod(field, "selectAll");
  QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QCoreApplication::sendEvent(&stage().window(), &erase);
  for (const QChar letter : text) {
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, letter);
    QCoreApplication::sendEvent(&stage().window(), &key);
  }
  frame();
}

}  // namespace veska::bench
