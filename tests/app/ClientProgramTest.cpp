// The client program itself, as a player starts it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

#include "engine/platform/Files.h"
#include "engine/platform/FolderLock.h"
#include "support/RawHttpServer.h"

namespace veska {
namespace {

constexpr int kLongestStart = 60'000;  // milliseconds; it needs far less, and no display

// The first lock is held by the test's own process, which outlives the second client, so the
// program meets a live owner and not a leftover file.
TEST(ClientProgram, ASecondClientOnADataFolderStopsAndSaysHowToStartASecondPlayer) {
  const QTemporaryDir folder;
  const QString data = folder.filePath("player");
  const FolderLock first(data);
  ASSERT_EQ(first.state(), FolderLock::State::Held);

  QProcess second;
  second.start(QDir(QCoreApplication::applicationDirPath()).filePath("veska"),
               {"--config", VESKA_SOURCE_FOLDER "/veska.example.ini", "--data-dir", data});
  const bool ended = second.waitForFinished(kLongestStart);
  // A client that is still running is ended here, so that no process outlives the test. The flag
  // keeps the earlier result, and the assertion below still fails.
  if (!ended) second.kill(), second.waitForFinished();
  ASSERT_TRUE(ended) << "The second client went on";
  EXPECT_EQ(second.exitCode(), 2);
  const QString said = QString::fromUtf8(second.readAllStandardError());
  EXPECT_TRUE(said.contains(data)) << said.toStdString();
  EXPECT_TRUE(said.contains("--data-dir")) << said.toStdString();
}

TEST(ClientProgram, TakesOverADeadClientsLockAndEndsAsAQuitDoesWhenTheSystemAsksItTo) {
  // A web service that finds nothing, so that the client waits at its login screen.
  RawHttpServer web(RawHttpServer::response("404 Not Found", ""));
  const QTemporaryDir folder;
  const QString configuration = folder.filePath("client.ini");
  ASSERT_TRUE(replaceFile(configuration, ("[web]\naddress = " + web.address() + "\nclient_key = " + QString(64, 'k') +
                                          "\nprobe_page = " + web.address() + '\n')
                                             .toUtf8()));
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    // Requests of the previous round are forgotten; otherwise the wait below would end at once,
    // before this client had started up.
    web.received.clear();
    // Each starts on the lock of a client that a power cut ended on another computer, and takes it over.
    const QString data = folder.filePath(QString::number(signal));
    ASSERT_TRUE(replaceFile(data + "/lock", "1234567\nveska\nold-laptop\n\n"));
    QProcess client;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Qt's offscreen platform draws without a display, so the test also runs on a machine that has
    // none.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    client.setProcessEnvironment(environment);
    client.start(QDir(QCoreApplication::applicationDirPath()).filePath("veska"),
                 {"--config", configuration, "--data-dir", data});
    const QDeadlineTimer giveUp(kLongestStart);
    // Events are processed while waiting, since the web service lives in this process. The loop
    // ends on the first request, on the client's early end or at the deadline, and only the first
    // passes the assertion after it.
    while (web.received.isEmpty() && client.state() != QProcess::NotRunning && !giveUp.hasExpired()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    ASSERT_FALSE(web.received.isEmpty()) << "The client did not reach its login screen";

    ::kill(static_cast<pid_t>(client.processId()), signal);
    // The signal went out only after a request had been seen. Sent during start-up, it could
    // arrive before the client handles signals, and the system would simply end the process.
    const bool ended = client.waitForFinished(kLongestStart);
    if (!ended) client.kill(), client.waitForFinished();
    ASSERT_TRUE(ended) << "The client went on after signal " << signal;
    // A process that a signal ends by default is reported as CrashExit, so NormalExit with code 0
    // shows that the client caught the signal and quit by itself.
    EXPECT_EQ(client.exitStatus(), QProcess::NormalExit) << signal;
    EXPECT_EQ(client.exitCode(), 0) << signal;
    EXPECT_FALSE(QFileInfo::exists(data + "/lock")) << signal;
  }
}

}  // namespace
}  // namespace veska
