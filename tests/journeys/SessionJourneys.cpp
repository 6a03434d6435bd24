#include "core/state/DataHelper.h"
#include "core/state/LoadBundleLogin.h"
#include "engine/platform/Platform.h"
#include "standin/frame/Controls.h"
#include "support/FullDisk.h"
#include "support/Journey.h"

namespace veska {
namespace {

using testing::_, testing::Each, testing::Field, testing::Not, testing::Pair, testing::SizeIs;

class JourneyCore : public Journey {
 protected:
  // The editions' folders from which border pictures were fetched.
  QSet<QString> borderFolders() const {
    QSet<QString> folders;
    for (const standin::SeenRequest& request : controls.allRequests) {
      // The path starts with a slash, so field 0 is empty and field 3 is the folder:
      // /files/avatar_border/X/1.png gives X.
      if (request.path.startsWith("/files/avatar_border/")) folders << request.path.section('/', 3, 3);
    }
    return folders;
  }
};

TEST_F(JourneyCore, AnIdleGuestKeepsTheConnectionAlive) {
  launch();
  tap("guest");
  waitForScene("HomeSceneV2");
  advance(41);
  const auto keepAlives = controls.commands("9999");
  // The exact count also keeps the check below from passing on an empty list.
  EXPECT_THAT(keepAlives, SizeIs(2));
  EXPECT_THAT(keepAlives, Each(Field(&standin::SeenCommand::accountId, Not(QString()))));
  EXPECT_THAT(controls.requests("/skin/skins"), Each(Field(&standin::SeenRequest::accountId, Not(QString()))));
  EXPECT_FALSE(dataHelper().dictSpriteBoderAvt.empty());
  EXPECT_TRUE(borderFolders().contains("com.kavelum"));
  // The players' frames and the border shop show the same pictures.
  std::map<QString, int> borderFetches;
  for (const standin::SeenRequest& request : controls.allRequests) {
    if (request.path.startsWith("/files/avatar_border/")) ++borderFetches[request.path];
  }
  // Two places show the borders, yet each picture may be fetched just once, so they have to share
  // it.
  EXPECT_THAT(borderFetches, Each(Pair(_, 1)));
  EXPECT_EQ(dataHelper().dictSpriteBoderAvt_Shop.size(), dataHelper().dictSpriteBoderAvt.size());

  // A single game's edition has its own folder of borders.
  edition = "com.kavelum.r46.TLDL";
  launch();
  waitForScene("HomeSceneV2");
  EXPECT_TRUE(borderFolders().contains("com.kavelum.r46"));
}

TEST_F(JourneyCore, SilenceOutlastsARestartButNothingOutlastsALogOut) {
  reachHome();
  EXPECT_TRUE(sounds().isPlaying("Sounds/Music/Home"));
  tap("openSettings");
  tap("sound");
  tap("music");
  snapshot("core/settings");
  reachHome();
  EXPECT_EQ(sounds().volume, 0);
  EXPECT_FALSE(sounds().isPlaying("Sounds/Music/Home"));

  // Puts traces of the first account into the client's state; the next account must find neither
  // of them.
  myInfo().BangChatRoomName = "Rồng Vàng";
  dataHelper().DuLieuSoHuu_V2["villa"] = {};
  tap("openSettings");
  tap("logOut");
  waitForScene("LoginScene");
  server.world.addAccount("nguoikhac", kPassword);
  signIn("nguoikhac", kPassword);
  waitForScene("HomeSceneV2");
  EXPECT_EQ(textOf("header/name"), "nguoikhac");
  EXPECT_EQ(myInfo().BangChatRoomName, "");
  EXPECT_FALSE(dataHelper().DuLieuSoHuu_V2.contains("villa"));
}

TEST_F(JourneyCore, ASettingThatAFullDiskRefusesIsToldOnceAndSavedOnceTheDiskTakesIt) {
  reachHome();
  const QString file = platform().dataFolder + "/preferences.json";
  tap("openSettings");
  {
    // Writes fail for as long as this object lives, so the closing brace is what frees the disk.
    const FullDisk disk(0);
    tap("sound");
    ASSERT_TRUE(sees("alerts/alert"));
    EXPECT_TRUE(textOf("alerts/alert/text").contains(platform().dataFolder))
        << textOf("alerts/alert/text").toStdString();
    tap("alerts/alert/ok");
    tap("music");
    advance(12);
    EXPECT_FALSE(sees("alerts/alert")) << "the player is told once a run";
    // Reads the file afresh instead of the settings in memory. The fallback is 1, so the result is
    // the same whether the file is old or absent.
    EXPECT_EQ(Preferences(file).integer("enableSound", 1), 1);
  }
  // The player does nothing more: the client has to retry by itself within these six seconds, and
  // both changes must reach the file.
  advance(6);
  EXPECT_TRUE(platform().preferences->saved());
  const Preferences saved(file);
  EXPECT_EQ(saved.integer("enableSound", 1), 0);
  EXPECT_EQ(saved.integer("enable_BackgroundMusic_Sound", 1), 0);
}

TEST_F(JourneyCore, ASlowOrSilentLineDropsTheBarsAndACutOneEndsAtTheLogin) {
  reachHome();
  sitDown("tlmn", "TLMNScene");
  controls.pingDelay = 0.8;
  advance(45);
  EXPECT_EQ(look("signal").get("bars"), 1);

  // A server that falls silent shows so while it is silent, not once it wakes.
  controls.pingDelay = 0;
  advance(45);
  EXPECT_EQ(look("signal").get("bars"), 3);
  controls.pingDelay = 30;
  // 17 seconds is less than the delay of 30, so no answer has come yet and the bars must fall
  // during the wait itself.
  advance(17);
  EXPECT_EQ(look("signal").get("bars"), 0);
  controls.pingDelay = 0;
  // 17 and 25 seconds exceed the 30 of the held answer, so it is in before the line is cut.
  advance(25);

  server.sockets.cut(player);
  // The loss is told between 5.5 and 6.5 seconds after the cut, which leaves a short break
  // unmentioned.
  advance(5.5);
  EXPECT_FALSE(sees("alert/message"));
  advance(1);
  EXPECT_TRUE(seesText("Mất kết nối do bạn không tương tác trong game."));
  snapshot("core/connection-lost");
  tap("alert/message/ok");
  waitForScene("LoginScene");
}

TEST_F(JourneyCore, TheItemBundleIsDownloadedOncePerVersion) {
  const QString path = "/files/assetbundle/avoid_item/android/holdbundle";
  const auto hasItems = [] { return LoadBundleLogin::api().GetAssetBundleByName("1_item").has_value(); };
  controls.replace(path, "Service Unavailable", 503);
  reachHome();
  EXPECT_FALSE(hasItems());

  controls.restore(path);
  reachHome();
  reachHome();
  EXPECT_TRUE(hasItems());
  // Three starts, two requests: the failed one, the successful one, and none for the third start,
  // which uses the kept bundle.
  EXPECT_THAT(controls.requests(path), SizeIs(2));

  // A different version number makes the kept bundle stale, so one more request follows.
  controls.patch("/game/initv2", {{"bundle_version", 99}});
  reachHome();
  EXPECT_THAT(controls.requests(path), SizeIs(3));
}

}  // namespace
}  // namespace veska
