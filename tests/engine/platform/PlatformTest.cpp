/*
 * Runs preferences and the device id against files in temporary folders, and links against a fake
 * opener. A restart is played by building a second Platform or Preferences on the same path, so
 * what that one reads must have come from the disk.
 */
#include "engine/platform/Platform.h"

#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "support/FakePlatform.h"
#include "support/FullDisk.h"

namespace veska {
namespace {

TEST(Platform, PreferencesAndTheDeviceIdSurviveARestart) {
  const QTemporaryDir folder;
  const QString file = folder.filePath("new/preferences.json");
  const auto start = [&] { return Platform{.preferences = std::make_shared<Preferences>(file)}; };

  const Platform first = start();
  const QString deviceId = first.deviceId();
  first.preferences->setInteger("enableSound", 0);
  first.preferences->setInteger("large", -2'000'000'000);
  first.preferences->setText("uname", "Lân \"x\"\n");

  // The first platform is still alive here, so its values must have been written when they were
  // set and not when it ends.
  const Platform second = start();
  EXPECT_EQ(second.deviceId(), deviceId);
  EXPECT_EQ(second.preferences->integer("enableSound", 1), 0);
  EXPECT_EQ(second.preferences->integer("large"), -2'000'000'000);
  // A text read as an integer gives the fallback.
  EXPECT_EQ(second.preferences->integer("uname", 7), 7);
  EXPECT_EQ(second.preferences->text("uname"), "Lân \"x\"\n");
}

TEST(Platform, PreferencesThatTheDiskRefusedAreWrittenAsTheProgramEnds) {
  const QTemporaryDir folder;
  const QString file = folder.filePath("preferences.json");
  {
    Preferences preferences(file);
    {
      const FullDisk disk(0);
      preferences.setInteger("enableSound", 0);
    }
    // There is room again, but nothing has tried to write since; the file catches up only when
    // this object is destroyed at the end of the block.
    EXPECT_FALSE(preferences.saved());
    EXPECT_EQ(Preferences(file).integer("enableSound", 1), 1);
  }
  EXPECT_EQ(Preferences(file).integer("enableSound", 1), 0);
}

TEST(Platform, DamagedPreferencesAreSetAsideAndTheGuestIsKept) {
  const QTemporaryDir folder;
  const QString file = folder.filePath("preferences.json");
  const auto start = [&] {
    return Platform{.preferences = std::make_shared<Preferences>(file), .dataFolder = folder.path()};
  };
  // A device id that an earlier client kept among the preferences, as installed clients hold it.
  ASSERT_TRUE(replaceFile(file, R"({"deviceId": "0123456789abcdef0123456789abcdef", "enableSound": 0})"));
  // The rounds below overwrite the file with contents that hold no whole id, so the id must by
  // then be kept elsewhere.
  EXPECT_EQ(start().deviceId(), "0123456789abcdef0123456789abcdef");

  const QByteArray damages[] = {"", R"({"deviceId": "0123456789abcdef0123)", "\x89PNG\r\n garbage"};
  for (const QByteArray& damage : damages) {
    ASSERT_TRUE(replaceFile(file, damage));
    const Platform platform = start();
    EXPECT_EQ(platform.preferences->integer("enableSound", 1), 1);
    platform.preferences->setInteger("enableSound", 0);
    EXPECT_EQ(platform.deviceId(), "0123456789abcdef0123456789abcdef") << damage.toStdString();
  }
  // Each damaged file gets a name of its own, so a later one does not overwrite an earlier one.
  EXPECT_TRUE(readFile(file + ".damaged") == damages[0]);
  EXPECT_TRUE(readFile(file + ".damaged-3") == damages[2]);
  EXPECT_EQ(start().preferences->integer("enableSound", 1), 0);
}

TEST(Platform, OnlyWebAndPhoneLinksOpen) {
  const QStringList allowed = {"https://a.test/", "HTTP://a.test/", "tel://19000000", "sms:9029?body=NAP"};
  FakeLinks links;
  for (const QString& url : allowed) links.open(url);
  // Two of these only look right: "https-x" merely begins like an allowed scheme, and "smb" has
  // "http:" in its query.
  for (const char* url :
       {"", "file:///etc/passwd", "/bin/sh", "javascript:alert(1)", "https-x://a", "smb://a/?http:"}) {
    links.open(url);
  }
  links.openWebView("tel://19000000");
  EXPECT_EQ(links.opened, allowed);
}

}  // namespace
}  // namespace veska
