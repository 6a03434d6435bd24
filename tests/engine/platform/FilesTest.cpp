#include "engine/platform/Files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "support/FullDisk.h"

namespace veska {
namespace {

TEST(Files, AFileThatDoesNotFitLeavesTheOldOneAndSaysWhy) {
  // The disk may take none of the new file, nearly all of it, or the part that fills it.
  const struct {
    qsizetype size;
    rlim_t room;
  } cases[] = {{200, 10}, {120'000, 119'500}, {100'000, 50'000}};
  for (const auto& [size, room] : cases) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("a.json");
    ASSERT_TRUE(replaceFile(path, "old"));
    {
      const FullDisk disk(room);
      const Written written = replaceFile(path, QByteArray(size, 'x'));
      EXPECT_FALSE(written) << size;
      EXPECT_EQ(written.problem, std::strerror(EFBIG)) << size;
    }
    EXPECT_TRUE(readFile(path) == "old") << size;
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"a.json"}) << size;

    EXPECT_TRUE(replaceFile(path, QByteArray(size, 'x')));
    EXPECT_EQ(readFile(path)->size(), size);
  }
}

// A full disk takes an empty file but nothing in it, so a folder on one is as unwritable as a folder that cannot be
// made, and leaves nothing behind.
TEST(Files, AFolderOnAFullDiskCannotBeWrittenIn) {
  const QTemporaryDir folder;
  EXPECT_TRUE(canWriteIn(folder.path()));
  {
    const FullDisk disk(0);
    EXPECT_FALSE(canWriteIn(folder.path()));
  }
  ASSERT_TRUE(replaceFile(folder.filePath("file"), ""));
  EXPECT_FALSE(canWriteIn(folder.filePath("file/veska")));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"file"});
}

}  // namespace
}  // namespace veska
