/*
 * Turns a termination signal into an event on the main thread: the handler writes a byte to one
 * socket, and the notifier on the other runs the callback.
 */
#include "engine/platform/EndRequests.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>

namespace veska {
namespace {

// The signal's handler may do next to nothing, so it writes a byte that the main thread reads.
std::array<int, 2> wakeUp{-1, -1};

void tellMainThread(int /*signal*/) {
  // write() may change errno, which the interrupted code may be about to read.
  const int saved = errno;
  const char byte = 0;
  [[maybe_unused]] const auto written = ::write(wakeUp[0], &byte, 1);
  errno = saved;
}

}  // namespace

void endOnRequest(std::function<void()> end) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, wakeUp.data()) != 0) return;
  auto* notifier = new QSocketNotifier(wakeUp[1], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [end = std::move(end)] {
    std::array<char, 64> bytes{};
    // Emptied first, so signals that came together make one call; the socket does not block, so
    // the loop ends.
    while (::read(wakeUp[1], bytes.data(), bytes.size()) > 0) {
    }
    end();
  });
  struct sigaction action{};
  action.sa_handler = tellMainThread;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  // Installed last, when the sockets and the notifier are ready.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

}  // namespace veska
