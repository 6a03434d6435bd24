/*
 * Checks when the login bundle is downloaded, stored, reused or fetched again. Each startRun()
 * ends the previous run and starts another on the same fake device, so stored files, preferences
 * and request counts carry over. A test then answers the download through device.http and asks
 * has() what the stored bundle holds.
 */
#include "core/state/LoadBundleLogin.h"

#include <gtest/gtest.h>

#include <QDir>

#include "engine/platform/Files.h"
#include "support/FakePlatform.h"

namespace veska {
namespace {

constexpr auto kPath = "/files/assetbundle/avoid_item/android/holdbundle";

QByteArray bundleWith(const QString& name) { return Bundle::pack({{name, {{QImage::fromData(pngFile())}}}}); }

class LoadBundleLoginTest : public testing::Test {
 protected:
  void startRun(int version) {
    endRun();
    device.install();
    LoadBundleLogin::api().LoadBundleFromServer(version);
  }

  // Unloads the bundle after looking, so one check does not leave it open for the next.
  static bool has(const QString& name) {
    const bool found = LoadBundleLogin::api().GetAssetBundleByName(name).has_value();
    LoadBundleLogin::api().UnloadBundle();
    return found;
  }

  FakePlatform device;
};

TEST_F(LoadBundleLoginTest, DownloadsOncePerVersion) {
  startRun(5);
  // Asks again while the first download is still unanswered; the count of 1 further down shows
  // that no second request was made.
  LoadBundleLogin::api().LoadBundleFromServer(5);
  EXPECT_EQ(device.http.last(kPath).url, "http://web.test///files/assetbundle/avoid_item/android/holdbundle");
  EXPECT_FALSE(has("3_item"));
  device.http.reply(kPath, bundleWith("3_item"));
  EXPECT_EQ(device.preferences.integer("AsetLoaded5"), 1);

  startRun(5);
  EXPECT_EQ(device.http.count(kPath), 1);
  EXPECT_TRUE(has("3_item"));

  startRun(6);
  device.http.reply(kPath, bundleWith("4_item"));
  EXPECT_TRUE(has("4_item"));
  EXPECT_FALSE(has("3_item"));
}

TEST_F(LoadBundleLoginTest, AStoredBundleThatNoLongerOpensIsDownloadedAgain) {
  startRun(5);
  device.http.reply(kPath, bundleWith("3_item"));
  const QString stored = QDir(platform().dataFolder).filePath("holdbundle");
  // Cut short, emptied, or with a block of a picture's bytes flipped, which leaves the archive and its manifest whole.
  const auto flipped = [](QByteArray bytes) {
    // Inverts the sixteen bytes from 40 to 55, so the file keeps its length.
    for (qsizetype at = 40; at < 56; ++at) bytes[at] = static_cast<char>(~bytes[at]);
    return bytes;
  };
  // The unary plus turns each lambda into a plain function pointer, giving the list one element
  // type.
  for (const auto& damage : {+[](QByteArray bytes) { return bytes.left(bytes.size() / 2); },
                             +[](QByteArray) { return QByteArray(); }, +flipped}) {
    ASSERT_TRUE(replaceFile(stored, damage(*readFile(stored))));

    startRun(5);
    device.http.reply(kPath, bundleWith("3_item"));
    EXPECT_TRUE(has("3_item"));
  }
  QFile::remove(stored);
  startRun(5);
  // One first download, three after the damaged copies and one after the removal make five.
  EXPECT_EQ(device.http.count(kPath), 5) << "a missing copy is downloaded too";
}

TEST_F(LoadBundleLoginTest, AFailedDownloadKeepsTheOldCopyAndIsTriedAtTheNextStart) {
  startRun(5);
  device.http.reply(kPath, bundleWith("3_item"));

  // No HTTP status, an error with a valid bundle as its body, an empty success, and a web page in
  // place of the bundle. None may replace the old copy or set the mark, so each new run tries
  // version 6 again.
  const std::pair<int, QByteArray> failures[] = {
      {0, ""}, {500, bundleWith("4_item")}, {200, ""}, {200, "<html>Sign in to this network</html>"}};
  for (const auto& [status, body] : failures) {
    startRun(6);
    device.http.reply(kPath, body, status);
    EXPECT_TRUE(has("3_item")) << status;
    EXPECT_FALSE(device.preferences.has("AsetLoaded6")) << status;
  }
}

TEST_F(LoadBundleLoginTest, AFailedSaveIsNotMarked) {
  startRun(5);
  // The folder makes the save fail although the download succeeds. Without the mark, a later start
  // can try again.
  QDir(platform().dataFolder).mkdir("holdbundle");  // a folder stands where the file belongs
  device.http.reply(kPath, bundleWith("3_item"));

  EXPECT_FALSE(device.preferences.has("AsetLoaded5"));
  EXPECT_FALSE(has("3_item"));
}

}  // namespace
}  // namespace veska
