/*
 * Checks that ChildAnswer runs a question in a child process, passes its bytes back and leaves the
 * child's memory cost out of this process. A child that gives no answer must yield nullopt within
 * a bounded time instead of harming or blocking the caller.
 */
#include "engine/platform/ChildAnswer.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <QElapsedTimer>
#include <QFile>
#include <csignal>
#include <cstring>

namespace veska {
namespace {

// Reads VmRSS, which Linux gives in kB, and returns -1 when it cannot be read.
double residentMegabytes() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
  }
  return -1;
}

TEST(ChildAnswer, GivesWhatTheChildSaidAndKeepsNothingOfWhatItCost) {
  constexpr size_t kKept = 96 << 20;
  const double before = residentMegabytes();
  ChildAnswer child([] {
    // What a driver keeps once it has been loaded: touched and never given back.
    auto* kept = new char[kKept];
    // Memory counts as resident only once it is written to, so without this the test would measure
    // nothing.
    std::memset(kept, 1, kKept);
    return QByteArray(1 << 16, kept[kKept - 1] == 1 ? 'y' : 'n');
  });
  ASSERT_TRUE(child.asked());
  EXPECT_EQ(child.answer(10'000), QByteArray(1 << 16, 'y'));
  // The child held 96 MB; less than 16 may show up here.
  EXPECT_LT(residentMegabytes() - before, 16);
}

TEST(ChildAnswer, AChildThatDiesHangsOrFailsAnswersNothing) {
  const std::function<QByteArray()> questions[] = {
      [] {
        raise(SIGKILL);
        return QByteArray("never");
      },
      [] {
        _exit(3);
        return QByteArray("never");
      },
      [] {
        // Sleeps far beyond the 500 ms allowed below, and beyond the 5 seconds that the whole wait
        // may take.
        sleep(60);
        return QByteArray("too late");
      },
      []() -> QByteArray { throw std::runtime_error("no display"); },
  };
  for (const auto& question : questions) {
    QElapsedTimer waited;
    waited.start();
    ChildAnswer child(question);
    EXPECT_EQ(child.answer(500), std::nullopt);
    EXPECT_LT(waited.elapsed(), 5'000);
  }
  // Without a question there is no child, and the answer is empty at once.
  EXPECT_EQ(ChildAnswer().answer(500), std::nullopt);
}

}  // namespace
}  // namespace veska
