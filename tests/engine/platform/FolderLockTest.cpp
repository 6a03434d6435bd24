#include "engine/platform/FolderLock.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "engine/platform/Files.h"

namespace veska {
namespace {

using State = FolderLock::State;

TEST(FolderLock, KeepsAFolderToOneOwnerAtATime) {
  const QTemporaryDir folder;
  const QString inside = folder.filePath("new/folder");
  {
    const FolderLock first(inside);
    EXPECT_EQ(first.state(), State::Held);
    EXPECT_EQ(FolderLock(inside).state(), State::TakenByAnother);
  }
  EXPECT_EQ(FolderLock(inside).state(), State::Held);

  ASSERT_TRUE(replaceFile(folder.filePath("file"), "not a folder"));
  EXPECT_EQ(FolderLock(folder.filePath("file/folder")).state(), State::CannotWrite);
}

TEST(FolderLock, ALockWhoseOwnerCannotBeReadIsStale) {
  // What a crash or a full disk leaves, and the lock of a program that has ended.
  for (const QByteArray& left : {QByteArray(), QByteArray("\x01\xff garbage\n"), QByteArray("2147480000\nveska\n\n")}) {
    const QTemporaryDir folder;
    ASSERT_TRUE(replaceFile(folder.filePath("lock"), left));
    EXPECT_EQ(FolderLock(folder.path()).state(), State::Held) << left.toStdString();
  }
}

}  // namespace
}  // namespace veska
