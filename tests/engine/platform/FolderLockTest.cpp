/*
 * Checks who gets a folder when two locks compete, when an old lock file is lying there and when
 * the folder cannot be made, judged by the state a FolderLock reports. Lifetimes carry the
 * meaning: a named lock holds until its scope ends, an unnamed one only until its statement does.
 */
#include "engine/platform/FolderLock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QSysInfo>
#include <QTemporaryDir>

#include "engine/platform/Files.h"
#include "support/FullDisk.h"

namespace veska {
namespace {

using State = FolderLock::State;

TEST(FolderLock, KeepsAFolderToOneOwnerAtATime) {
  const QTemporaryDir folder;
  // Neither folder exists yet, so Held also shows that missing parents are made.
  const QString inside = folder.filePath("new/folder");
  {
    const FolderLock first(inside);
    EXPECT_EQ(first.state(), State::Held);
    EXPECT_EQ(FolderLock(inside).state(), State::TakenByAnother);
  }
  EXPECT_FALSE(QFileInfo::exists(inside + "/lock"));
  EXPECT_EQ(FolderLock(inside).state(), State::Held);

  // A plain file stands where a parent folder is needed, so the folder cannot be made.
  ASSERT_TRUE(replaceFile(folder.filePath("file"), "not a folder"));
  const FolderLock blocked(folder.filePath("file/folder"));
  EXPECT_EQ(blocked.state(), State::CannotWrite);
  EXPECT_FALSE(blocked.problem().isEmpty());
}

TEST(FolderLock, ALockThatNoProgramHoldsIsTakenOverWhateverItNamesAndOnAFullDisk) {
  // What a crash, a kill or a power cut leaves, from this computer or another, before or after its owner's name
  // was written; a live program's number may have been given to another since.
  const QByteArray live = QByteArray::number(QCoreApplication::applicationPid());
  const QByteArray here = QSysInfo::machineHostName().toUtf8();
  const QByteArray left[] = {"",
                             "\x01\xff garbage\n",
                             "2147480000\nveska\n\n",
                             "1234567\nveska-standin\nold-laptop\n\n",
                             live + "\nveska-standin\nold-laptop\n\n",
                             live + "\nveska-tests\n" + here + "\n{4e1a0a3c-0000-4000-8000-000000000000}\n"};
  for (const bool full : {false, true}) {
    for (const QByteArray& lock : left) {
      const QTemporaryDir folder;
      ASSERT_TRUE(replaceFile(folder.filePath("lock"), lock));
      // The old lock is written before the disk fills up, and the disk stays full until both locks
      // of this round are gone.
      const std::optional<FullDisk> disk = full ? std::make_optional<FullDisk>(0) : std::nullopt;
      const FolderLock taken(folder.path());
      EXPECT_EQ(taken.state(), State::Held) << lock.toStdString() << (full ? " on a full disk" : "");
      // A second try shows that the takeover leaves a working lock and does not merely ignore the
      // old file.
      EXPECT_EQ(FolderLock(folder.path()).state(), State::TakenByAnother) << lock.toStdString();
    }
  }
}

TEST(FolderLock, TakingAFolderRemovesWhatReplacementsCutShortLeftAndNothingElse) {
  const QTemporaryDir folder;
  const QStringList leftovers{"world.json.wUMsVc", "preferences.json.7fQ2aZ", "holdbundle.AB12CD"};
  const QStringList kept{"world.json", "world.json.backup", "world.json.damaged", "notes.txt", "client.ini"};
  for (const QString& name : leftovers + kept) ASSERT_TRUE(replaceFile(folder.filePath(name), "x"));
  // A folder with the same kind of ending as a leftover must stay, as only files are removed.
  ASSERT_TRUE(QDir(folder.path()).mkdir("pictures.Ab12Cd"));

  const FolderLock lock(folder.path());
  ASSERT_EQ(lock.state(), State::Held);
  QStringList left = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  left.removeOne("lock");
  // Compared as sets, since the listing comes in its own order.
  EXPECT_EQ(QSet(left.begin(), left.end()), QSet(kept.begin(), kept.end()) | QSet<QString>{"pictures.Ab12Cd"});
}

}  // namespace
}  // namespace veska
