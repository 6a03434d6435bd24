/*
 * Drives the slot machine and the xeng lamp machine with taps, canned HTTP replies and an advanced
 * clock, then checks balances, stakes and requests. A tap on spin or go leaves a request waiting,
 * http.reply answers it, and advance plays the animation out. The xeng fixture classes set points
 * or gems before they open the scene, and one of them lays three points of stakes that later
 * figures count on. Many replies are broken on purpose, since a run that cannot be read must cost
 * the player nothing.
 */
#include "minigames/slot/SlotController.h"
#include "minigames/xeng/XengBoard.h"
#include "support/ScreenTest.h"

namespace veska {
namespace {

using testing::ElementsAre;

class SlotScreen : public ScreenTest {
 protected:
  SlotScreen() { slot.Show(); }

  SlotController& slot = open<SlotController>();
};

// The figure is shown anew four times a second, so it may lag by a quarter of a second and a frame.
TEST_F(SlotScreen, TheJackpotGrowsAHundredASecondAtAnyFrameRate) {
  // The times are milliseconds, one of them sent as text: 2900 ms are 2 whole seconds, which at a
  // hundred each make 200.
  http.reply("/event/pokerinit", R"({"now": 12900, "last_vorlix": "10000"})");
  frame();
  EXPECT_EQ(textOf("jackpot"), "200");
  for (const int perSecond : {120, 30}) {
    const int before = textOf("jackpot").toInt();
    for (int frames = 0; frames < 2 * perSecond; ++frames) stage().frame(1.0 / perSecond, 1.0 / perSecond);
    // The tolerance covers the lag: a quarter of a second is 25, and a frame at 30 per second adds
    // about 3.
    EXPECT_NEAR(textOf("jackpot").toInt() - before, 200, 30) << perSecond;
  }
}

TEST_F(SlotScreen, AJackpotOfUnknownAgeIsNotCounted) {
  const QString shown = textOf("jackpot");
  for (const char* reply :
       {"", R"({"now": "soon", "last_vorlix": 10000})", R"({"now": 10000, "last_vorlix": -9223372036854775808})"}) {
    http.reply("/event/pokerinit", reply);
    advance(1);
    EXPECT_EQ(textOf("jackpot"), shown) << reply;
    // Showing the machine again sends the request that the next reply answers, including the one
    // after the loop.
    slot.Show();
  }
  http.reply("/event/pokerinit", R"({"now": 10000, "last_vorlix": 12900})");
  frame();
  // The -2.9 s are cut towards zero to -2, hence -200 and not -300.
  EXPECT_EQ(textOf("jackpot"), "-200") << "a last win later than now is counted from below nothing";
}

TEST_F(SlotScreen, AnUnreadableSpinChangesNothingAndStopsAuto) {
  for (const char* reply : {"", R"({"status": 0, "chip": 1})", R"({"status": 1, "chip": 1, "cards": [1, 2, 3, 4, 52]})",
                            R"({"status": 1, "cards": [1, 2, 3, 4, 5]})"}) {
    tap("auto");
    tap("spin");
    // The second tap comes while the first spin is unanswered and must send nothing, which the
    // total of four requests confirms. Auto left running would add to that count too.
    tap("spin");
    http.reply("/event/poker", reply);
    advance(4);
    EXPECT_EQ(myInfo().CHIP(), kChips);
  }
  EXPECT_EQ(http.count("/event/poker"), 4);
}

TEST_F(SlotScreen, SwitchingAutoOffOrClosingInThePauseStakesNothingMore) {
  for (int spins = 1; const char* control : {"auto", "slotMachine/close"}) {
    tap("auto");
    tap("spin");
    http.reply("/event/poker",
               R"({"status": 1, "chip": 9, "chip_receive": 0, "card_index": -1, "cards": [1, 2, 3, 4, 5]})");
    // The reply has set the balance to 9. Restoring it makes sure that a lack of chips is not what
    // prevents the next automatic spin.
    myInfo().setCHIP(kChips);
    advance(3.4);
    EXPECT_EQ(textOf("win"), "-0K");
    tap(control);
    advance(2);
    EXPECT_EQ(http.count("/event/poker"), spins++) << control;
  }
  EXPECT_FALSE(sees("slotMachine"));
}

TEST(XengBoard, ThePointerEndsOnTheLampItWasSentTo) {
  for (int lamp = 0; lamp < 24; ++lamp) EXPECT_EQ(xeng::lampUnder(xeng::pointerEndAngle(lamp)), lamp);
  // -6878 is 19 full turns and 38 degrees more. Each of the 24 lamps spans 15 degrees, so lamp 2
  // lies between 30 and 45.
  EXPECT_EQ(xeng::pointerEndAngle(2), -6878);
  // An angle on the border between two lamps belongs to neither.
  EXPECT_EQ(xeng::lampUnder(-30), std::nullopt);
}

class XengScreen : public ScreenTest {
 protected:
  XengScreen() {
    myInfo().BAR_POINT = 10;
    open(GameScene::XengHoaQua);
    // Three points are staked, two on place 1 and one on place 4, so the credit of 10 drops to 7
    // once a run starts.
    for (const char* place : {"place1", "place1", "place4"}) tap(place);
  }
};

TEST_F(XengScreen, ARefusedOrUnreadableRunGivesTheCreditBack) {
  tap("auto");
  // Lamps run from 0 to 23, so index 24 is unreadable, as is a lucky bonus on lamp -1.
  for (const char* reply : {R"({"status": -1})", "<html>", R"({"index": 24, "current_point": 0})",
                            R"({"index": 6, "current_point": 0, "lucky_bonus": [{"index": -1}]})"}) {
    tap("go");
    EXPECT_EQ(textOf("credit"), "7");
    // The stakes outlast each failed run, so the next go sends them again unchanged.
    EXPECT_EQ(http.last("/bargame/go").field("bet_items"), "1:2,4:1");
    http.reply("/bargame/go", reply);
    if (sees("alerts/ok")) tap("alerts/ok");
    EXPECT_EQ(textOf("credit"), "10");
  }
  // The first stake after a run clears the old ones, so place 8 stands alone.
  tap("place8");
  EXPECT_THAT(textsOf("bet"), ElementsAre("0", "0", "0", "0", "0", "0", "0", "1"));
}

TEST_F(XengScreen, ALuckyLampWithoutAWinEndsTheTurnLikeALoss) {
  tap("go");
  http.reply("/bargame/go", R"({"index": 18, "current_point": 7})");
  advance(7.2);
  EXPECT_TRUE(look("lamp18").get("lit").toBool());
  EXPECT_TRUE(sounds.played.contains("Sounds/BarXengHoaQua/Nuot"));
  tap("place2");
  EXPECT_THAT(textsOf("bet"), ElementsAre("0", "1", "0", "0", "0", "0", "0", "0"));
}

TEST_F(XengScreen, AutoPlayStopsWhenSwitchedOffAfterCollecting) {
  tap("auto");
  tap("go");
  http.reply("/bargame/go", R"({"index": 4, "id": 1, "first_point": 10, "win_point": 10, "current_point": 17})");
  advance(7.2);
  // Auto has collected the win without another tap: 7 left after staking plus 10 won.
  EXPECT_EQ(textOf("credit"), "17");
  tap("auto");
  advance(2);
  EXPECT_EQ(http.count("/bargame/go"), 1);
}

TEST_F(XengScreen, PointsAreExchangedOnlyOnceAWinIsCollectedEvenOnARerun) {
  for (int run = 0; run < 2; ++run) {
    tap("go");
    http.reply("/bargame/go", R"({"index": 4, "id": 1, "first_point": 10, "win_point": 10, "current_point": 17})");
    advance(7.2);
    tap("openExchange");
    EXPECT_TRUE(seesText("Không Thể Quy Đổi Khi Đang Chạy. Vui Lòng Đợi Kết Thúc Ván!")) << run;
    EXPECT_FALSE(sees("exchange"));
    tap("alerts/ok");
    // With a win waiting, go collects it instead of starting a run. That is why four taps in two
    // passes send two requests.
    tap("go");
    advance(2);
  }
  EXPECT_EQ(http.count("/bargame/go"), 2);
  tap("openExchange");
  EXPECT_TRUE(sees("exchange"));
}

// The exchange is made when first opened; closing it shows the balances that it may have changed.
using XengMachine = ScreenTest;

TEST_F(XengMachine, TheExchangeIsMadeWhenFirstOpened) {
  open(GameScene::XengHoaQua);
  EXPECT_FALSE(stage().sceneLayer().find("exchange"));
  tap("openExchange");
  EXPECT_TRUE(sees("exchange/toPoints"));
  myInfo().GEM = 77;
  tap("exchange/close");
  EXPECT_FALSE(sees("exchange"));
  EXPECT_EQ(textOf("gems"), "77");
}

class XengExchange : public ScreenTest {
 protected:
  XengExchange() {
    myInfo().GEM = 1000;
    open(GameScene::XengHoaQua);
    tap("openExchange");
  }
  int gemsChosen() const { return textOf("gemsIn").toInt(); }
};

TEST_F(XengExchange, AHeldControlStepsFasterAndFasterAndOnceMoreOnRelease) {
  tap("moreGems");
  EXPECT_EQ(gemsChosen(), 1);

  const Seconds pressed = Clock::now();
  press(look("moreGems").worldPosition());
  const auto heldFor = [&](Seconds time) {
    // Waits are measured from the press, not from the previous check, so frame rounding does not
    // add up. The 1 taken off below is the earlier tap.
    advance(pressed + time - Clock::now());
    return gemsChosen() - 1;
  };
  EXPECT_EQ(heldFor(0.25), 0);
  EXPECT_EQ(heldFor(0.4), 1);
  EXPECT_EQ(heldFor(0.55), 2);
  EXPECT_EQ(heldFor(0.61), 4) << "the fourth step a frame after the third";
  const int steps = heldFor(1);
  EXPECT_GT(steps, 12) << "then one a frame";
  release();
  // That is the held steps, plus the earlier tap, plus one step for the release itself.
  EXPECT_EQ(gemsChosen(), steps + 2);
  advance(1);
  EXPECT_EQ(gemsChosen(), steps + 2);
}

TEST_F(XengExchange, AConfigurationThatCannotBeReadKeepsTheLastGoodRatesAndBlanksNoRatio) {
  myInfo().BAR_POINT = 10;
  // Answers the request of the scene that the fixture opened. The rate must then outlive that
  // scene, as each bad reply below goes to a newly opened one.
  http.reply(
      "/bargame/data",
      R"({"status": 1, "gem_to_point": {"out": 100}, "point_to_gem": {"in": 100}, "data": {"tao": {"value": 5}}})");
  for (const char* reply :
       {R"({"status": 1})", R"({"status": 1, "gem_to_point": {"out": -3}, "point_to_gem": {"in": "many"}})"}) {
    open(GameScene::XengHoaQua);
    http.reply("/bargame/data", reply);
    tap("openExchange");
    tap("moreGems");
    // One gem at the kept rate of 100 still buys 100 points.
    EXPECT_EQ(textOf("pointsOut"), "100") << reply;
    EXPECT_FALSE(textsOf("ratio").front().isEmpty()) << reply;
  }
}

TEST_F(XengScreen, LeavingMidRunLeavesNoSoundLooping) {
  tap("go");
  http.reply("/bargame/go", R"({"index": 4, "current_point": 7})");
  // Two seconds is well inside the run, which other tests give 7.2 s to finish.
  advance(2);
  tap("back");
  EXPECT_THAT(sounds.looping, ElementsAre("Sounds/Music/Home"));
}

}  // namespace
}  // namespace veska
