/*
 * Passes one answer from a forked child to its parent through a pipe. The child writes and exits;
 * the parent reads until the pipe closes, then takes the exit status. Once a child was forked,
 * answer() finishes with end() whatever the outcome, so a second call gives none.
 */
#include "engine/platform/ChildAnswer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QElapsedTimer>
#include <cerrno>
#include <csignal>

namespace veska {

ChildAnswer::ChildAnswer(const std::function<QByteArray()>& question) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return;
  const pid_t forked = fork();
  if (forked == 0) {
    close(ends[0]);
    QByteArray said;
    try {
      said = question();
    } catch (...) {
      // Never back into the caller's code: the child would go on as a second copy of it.
      _exit(1);
    }
    for (qsizetype written = 0; written < said.size();) {
      const ssize_t wrote = write(ends[1], said.constData() + written, said.size() - written);
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote <= 0) break;
      written += wrote;
    }
    // Nothing of the parent's (its buffered output, its exit handlers) runs again here.
    _exit(0);
  }
  // The pipe reports its end only when no writer is left, so the parent's copy has to go.
  close(ends[1]);
  if (forked < 0) {
    close(ends[0]);
    return;
  }
  child = forked;
  reading = ends[0];
}

ChildAnswer::~ChildAnswer() { end(); }

std::optional<QByteArray> ChildAnswer::answer(int milliseconds) {
  if (!asked()) return {};
  QByteArray said;
  QElapsedTimer waited;
  waited.start();
  bool closed = false;
  while (!closed) {
    // The limit covers the whole answer: with 1000 ms, a chunk that comes after 300 leaves 700 for
    // the rest.
    const qint64 left = milliseconds - waited.elapsed();
    if (left <= 0) break;
    pollfd ready{.fd = reading, .events = POLLIN};
    const int polled = poll(&ready, 1, static_cast<int>(left));
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) break;
    char chunk[512];
    const ssize_t got = read(reading, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      closed = true;
    } else {
      said.append(chunk, got);
    }
  }
  int status = 0;
  const bool exited = closed && waitpid(child, &status, 0) == child;
  // Already reaped, so end() must not signal a process id that the system may have given to
  // another.
  if (exited) child = -1;
  end();
  // A child that dies midway can leave part of an answer, which is dropped.
  if (!exited || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return said;
}

void ChildAnswer::end() {
  if (child > 0) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    child = -1;
  }
  if (reading >= 0) close(reading);
  reading = -1;
}

}  // namespace veska
