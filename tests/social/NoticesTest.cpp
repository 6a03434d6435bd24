/*
 * Pushes admin and moderator messages through the server and reads from the screen how the banner
 * and the level-up notice treat them. One frame follows a push so that it is handled, then the
 * clock moves to just before or after a limit. The VIP list is opened directly.
 */
#include "core/state/DataHelper.h"
#include "social/vip/VIP_Controll.h"
#include "support/ScreenTest.h"

namespace veska {
namespace {

class Notices : public ScreenTest {
 protected:
  void announce(const QString& message) { server.pushAdmin(message), frame(); }
  void report(const QString& json) { server.pushModerator(json), frame(); }

  const QString kGain = R"({"cur_level": 7, "exp": 2110, "min_exp": 2100, "max_exp": 2800, "receive_exp": 20})";
};

// A text of one letter takes 7 s to pass.
TEST_F(Notices, TheBannerIgnoresARepeatOfWhatIsRunningAndNothingElse) {
  // The count -5 keeps A running past 20 s. B takes its place, and its repeat at 5 s neither
  // restarts nor extends it: it is gone at 7.5 s.
  announce("-5#A");
  advance(20);
  EXPECT_EQ(textOf("banner/text"), "A");
  announce("0#B");
  advance(5);
  announce("0#B");
  advance(2.5);
  EXPECT_FALSE(sees("banner"));

  // The last message wins: 2#A passes twice in 14 s, so it shows at 13.5 s and is over at 14.5 s.
  for (const char* message : {"1#A", "1#B", "2#A"}) announce(message);
  advance(13.5);
  EXPECT_EQ(textOf("banner/text"), "A");
  advance(1);
  gameHelper().EnablePayment = false;
  announce("1#C");
  EXPECT_FALSE(sees("banner"));
}

// 23 letters start at 500 and take 12 s to reach -1900, at a constant speed.
TEST_F(Notices, TheBannerTextMovesAtAnEvenPace) {
  announce("1#Chúc mừng Lan thắng lớn");
  const auto along = [this] { return look("banner").get("along").toDouble(); };
  EXPECT_NEAR(along(), 500, 10);
  // 2400 units in 12 s are 200 a second: 500 - 600 = -100.
  advance(3);
  EXPECT_NEAR(along(), -100, 10);
  advance(3);
  EXPECT_NEAR(along(), -700, 10);
}

TEST_F(Notices, AGainIsStoredAndShownBrieflyButOtherTextsAreNot) {
  report(kGain);
  EXPECT_EQ(textOf("levelUp/experience"), "+20 EXP");
  advance(3.7);
  report("Bảo trì lúc 3 giờ");
  EXPECT_FALSE(sees("levelUp/gain"));
  EXPECT_EQ(myInfo().CUR_LEVEL, 7);
  EXPECT_EQ(myInfo().MAX_EXP, 2800);
}

TEST_F(Notices, AGainWaitsForTheCardsInBaCay) {
  stage().changeScene(sceneName(GameScene::BaiCaoScence), [](const Node&) {});
  frame();
  report(kGain);
  // Storing waits as well as showing, so the level is still 0.
  advance(9.5);
  EXPECT_EQ(myInfo().CUR_LEVEL, 0);
  advance(1);
  EXPECT_TRUE(sees("levelUp/experience"));
}

using VipTable = ScreenTest;

TEST_F(VipTable, OpeningTwiceListsEachLevelOnce) {
  dataHelper().DicVipData[0].ThuongPhanTram = "";
  dataHelper().DicVipData[1].ThuongPhanTram = "5";
  auto& table = open<VIP_Controll>();
  table.MoDanhSachVip();
  table.MoDanhSachVip();
  EXPECT_THAT(textsOf("percent"), testing::ElementsAre("0 %", "5 %"));
}

}  // namespace
}  // namespace veska
