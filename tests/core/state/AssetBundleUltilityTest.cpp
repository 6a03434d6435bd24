/*
 * Checks saving, creating, reading and deleting files on a fake device, and the comparison of two
 * paths.
 */
#include "core/state/AssetBundleUltility.h"

#include <gtest/gtest.h>

#include "support/FakePlatform.h"

namespace veska::AssetBundleUltility {
namespace {

TEST(AssetBundleUltility, SavingReplacesAFileAndCreatingDoesNot) {
  const FakePlatform device;
  ASSERT_TRUE(SaveFile("notes/old", "a.txt", QString("Tiến lên")));
  // Creating a file that already exists must leave its content alone, whereas the second save
  // replaces it entirely.
  CreateFile("notes/old/a.txt");
  EXPECT_EQ(ReadText("notes/old/a.txt"), "Tiến lên");

  ASSERT_TRUE(SaveFile("notes/old", "a.txt", QByteArray("x")));
  EXPECT_EQ(ReadText("notes/old/a.txt"), "x");

  DeleteFile("notes/old/a.txt");
  EXPECT_FALSE(Exists("notes/old/a.txt"));
}

TEST(AssetBundleUltility, APathIsTheSameFileAsItsTail) {
  // Case, the kind of slash and doubled slashes do not matter, and either path may be the shorter
  // one. The match must start at a folder boundary, so "threshold" is not "hold".
  const std::tuple<const char*, const char*, bool> cases[] = {{"a/b", "a/b", true},
                                                              {"C:\\Data//Hold", "data/hold", true},
                                                              {"hold", "data/HOLD", true},
                                                              {"threshold", "hold", false}};
  for (const auto& [first, second, same] : cases) EXPECT_EQ(IsSameFile(first, second), same) << first;
}

}  // namespace
}  // namespace veska::AssetBundleUltility
