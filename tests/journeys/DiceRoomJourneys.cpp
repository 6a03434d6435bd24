/*
 * Plays rounds in the Tài xỉu and Bầu cua rooms through the interface and checks what the client
 * shows against player.chip, the balance on the server's side. The fixture sets that balance,
 * enters and leaves a room, and waits out a betting window. Where a test fixes a throw, it does so
 * before entering, so the payouts can be worked out by hand.
 */
#include "support/Journey.h"

namespace veska {
namespace {

using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

class JourneyDiceRooms : public Journey {
 protected:
  // Signing in brings gifts; a room takes its balance from the server.
  void reachHomeWith(Money chips) {
    reachHome();
    player.chip = chips;
  }
  void enter(const QString& tile, const QString& scene) {
    tap(tile);
    waitForScene(scene);
    waitFor("clock");
  }
  void leave() {
    tap("exit");
    waitForScene("HomeSceneV2");
    dismissNotices();
  }
  void waitForNextWindow() {
    // The clock must go away first, or waitFor would return at once on the window that is still
    // open. A failed ASSERT_TRUE ends just this helper, and the test runs on.
    ASSERT_TRUE(eventually([this] { return !sees("clock"); }));
    waitFor("clock");
  }
};

TEST_F(JourneyDiceRooms, TaiXiuPaysASideAndASum) {
  controls.fix("taixiu", {6, 4, 1});
  reachHomeWith(5'000'000);
  enter("taixiu", "TaiXiuScene");
  tap("stake100K");
  // Four taps at 100K stake 400K, so 5M falls to 4,6M. place0 is tapped twice and holds 200K.
  for (const char* place : {"place21", "place0", "place0", "place3"}) tap(place);
  EXPECT_EQ(textOf("playerChips"), "4,6M");
  advance(9);
  EXPECT_TRUE(sees("crowdChip"));
  EXPECT_GT(lookAll("chip").size(), 4) << "the bots' stakes";
  snapshot("dice/taixiu-betting");

  waitFor("shade");
  advance(1);
  snapshot("dice/taixiu-rolling");
  waitFor("place0/highlight");
  advance(0.5);
  snapshot("dice/taixiu-paying");
  advance(2);
  EXPECT_THAT(lookAll("highlight"), SizeIs(5));
  EXPECT_EQ(textOf("winMoney"), "1,1M");
  snapshot("dice/taixiu-result");

  tap("openHistory");
  // 6 + 4 + 1 = 11: the 200K on TÀI returns 400K, the 100K on the sum returns 700K, and the third
  // place loses. The 1,1M includes the winning stakes, so 4,6M becomes 5,7M.
  EXPECT_THAT(textsOf("history/rows/type"), ElementsAre("TÀI", "XÍ NGẦU 3", "TỔNG 11"));
  EXPECT_THAT(textsOf("history/rows/won"), ElementsAre("400.000", "0", "700.000"));
  snapshot("dice/taixiu-history");
  tap("exit");
  EXPECT_THAT(controls.commands("110"), IsEmpty()) << "the first tap only closes the history";

  waitFor("clock");
  EXPECT_EQ(textOf("playerChips"), "5,7M");
  EXPECT_EQ(player.chip, 5'700'000);
  leave();
  EXPECT_EQ(textOf("header/chips"), "5,7M");
}

TEST_F(JourneyDiceRooms, TaiXiuRestoresAStakeThatATripleThenTakes) {
  controls.botsJoinTables = false;
  controls.fix("taixiu", {2, 2, 2});
  reachHomeWith(5'000'000);
  enter("taixiu", "TaiXiuScene");
  tap("stake500K");
  tap("place-1");
  leave();
  enter("taixiu", "TaiXiuScene");
  EXPECT_EQ(textOf("betted"), "500K");
  EXPECT_TRUE(sees("pile-1/chip"));

  waitForNextWindow();
  EXPECT_FALSE(sees("highlight"));
  tap("openHistory");
  EXPECT_EQ(textOf("history/remark"), "XỔ BÃO.");
  snapshot("dice/taixiu-triple");
  EXPECT_THAT(controls.commands("112"), SizeIs(1)) << "the crowd sends nothing";
  // The restored stake is charged once, however often the player comes and goes: 5M - 500K = 4,5M.
  EXPECT_EQ(myInfo().CHIP(), 4'500'000);
  EXPECT_EQ(player.chip, 4'500'000);
}

// The chips were spent elsewhere, so the server turns the bet down without a word. The round that settles
// nothing brings the client's balance back in step.
TEST_F(JourneyDiceRooms, TaiXiuTakesTheServersBalanceAfterARoundThatSettledNoStake) {
  controls.botsJoinTables = false;
  reachHomeWith(5'000'000);
  enter("taixiu", "TaiXiuScene");
  // Changed after the room has opened, so the client still counts from 5M and shows 4,9M, while
  // the server's 40K cannot cover the 100K stake.
  player.chip = 40'000;
  tap("stake100K");
  tap("place0");
  EXPECT_EQ(textOf("playerChips"), "4,9M");
  waitForNextWindow();
  EXPECT_EQ(myInfo().CHIP(), 40'000);
  EXPECT_EQ(textOf("playerChips"), "40K");
  EXPECT_EQ(player.chip, 40'000);
}

TEST_F(JourneyDiceRooms, BauCuaPaysAFaceAndAPairAndKeepsStepWithTheServer) {
  controls.fix("baucua", {1, 3, 5});
  // Fixed throws queue up: 1, 3, 5 serves the first round and 6, 6, 2 the second.
  controls.fix("baucua", {6, 6, 2});
  reachHomeWith(5'000'000);
  enter("baucua", "BauCuaScene");
  tap("stake100K");
  for (const char* place : {"place15", "place5", "place2"}) tap(place);
  advance(9);
  snapshot("dice/baucua-betting");
  waitFor("coveredDish");
  advance(1);
  snapshot("dice/baucua-shaking");
  waitFor("place15/highlight");
  advance(2.5);
  EXPECT_THAT(lookAll("highlight"), SizeIs(6));
  snapshot("dice/baucua-result");

  tap("openHistory");
  EXPECT_THAT(textsOf("history/rows/type"), ElementsAre("TÔM", "CUA", "CÁ:CUA"));
  EXPECT_EQ(textOf("history/totalBet"), "300.000");
  // 300K staked leaves 4,7M, and the 800K won brings it to 5,5M.
  EXPECT_EQ(textOf("history/totalWon"), "800.000");
  snapshot("dice/baucua-history");
  tap("history/close");

  waitFor("clock");
  EXPECT_EQ(textOf("playerChips"), "5,5M");
  ASSERT_TRUE(eventually([this] { return textOf("timer") == "1"; }));
  // The 100K stake is still chosen. It takes 5,5M down to 5,4M, and the two sixes return 300K,
  // which makes 5,7M.
  tap("place6");
  waitForNextWindow();
  EXPECT_EQ(textOf("playerChips"), "5,7M") << "a bet in the last second counts";
  EXPECT_EQ(player.chip, 5'700'000);
}

}  // namespace
}  // namespace veska
