// A question asked in a short-lived child process, so that what answering it costs (a driver's memory, a crash, a
// hang) stays out of this one.
#pragma once

#include <sys/types.h>
#include <QByteArray>
#include <functional>
#include <optional>

namespace veska {

class ChildAnswer {
 public:
  ChildAnswer() = default;
  // Forks a child that answers with `question` and exits. Fork only while this process has a single thread: the
  // child gets a copy of the caller alone, and a lock that another thread held would stay taken in it.
  explicit ChildAnswer(const std::function<QByteArray()>& question);
  ChildAnswer(const ChildAnswer&) = delete;
  ChildAnswer& operator=(const ChildAnswer&) = delete;
  ~ChildAnswer();  // ends a child still running

  bool asked() const { return child > 0; }
  // The child's answer, waiting up to `milliseconds` for it; none when it could not be started, died, answered
  // nothing or took too long.
  std::optional<QByteArray> answer(int milliseconds);

 private:
  void end();

  pid_t child = -1;
  int reading = -1;
};

}  // namespace veska
