// The client program itself, as a player starts it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "engine/platform/FolderLock.h"

namespace veska {
namespace {

constexpr int kLongestStart = 60'000;  // milliseconds; it needs far less, and no display

TEST(ClientProgram, ASecondClientOnADataFolderStopsAndSaysHowToStartASecondPlayer) {
  const QTemporaryDir folder;
  const QString data = folder.filePath("player");
  const FolderLock first(data);
  ASSERT_EQ(first.state(), FolderLock::State::Held);

  QProcess second;
  second.start(QDir(QCoreApplication::applicationDirPath()).filePath("veska"),
               {"--config", VESKA_SOURCE_FOLDER "/veska.example.ini", "--data-dir", data});
  const bool ended = second.waitForFinished(kLongestStart);
  if (!ended) second.kill(), second.waitForFinished();
  ASSERT_TRUE(ended) << "The second client went on";
  EXPECT_EQ(second.exitCode(), 2);
  const QString said = QString::fromUtf8(second.readAllStandardError());
  EXPECT_TRUE(said.contains(data)) << said.toStdString();
  EXPECT_TRUE(said.contains("--data-dir")) << said.toStdString();
}

}  // namespace
}  // namespace veska
