#include "support/Journey.h"

namespace veska {
namespace {

using testing::Contains, testing::ElementsAre, testing::SizeIs;

class JourneyDiceMini : public Journey {
 protected:
  // From home, with the next throw fixed.
  void enter(const standin::Json& dice) {
    controls.fix("luckyDice", dice);
    reachHome();
    tap("taixiumini");
    waitFor("timeRing");
  }
};

TEST_F(JourneyDiceMini, BetUncoverTheDiceWinAndLookAround) {
  // 5 + 3 + 2 = 10 is a xiu throw, so the bet below wins.
  enter({5, 3, 2});
  const Money before = player.chip;
  // The last add10K comes after the bet and is never confirmed, so the stake stays at 100K + 50K =
  // 150K.
  for (const char* button : {"xiu/choose", "add100K", "add50K", "bet", "mask", "add10K"}) tap(button);
  advance(4);
  EXPECT_EQ(textOf("xiu/own"), "$150.000");
  EXPECT_EQ(myInfo().CHIP(), before - 150'000);
  snapshot("dice/mini-betting");

  waitFor("cankeo");
  advance(0.9);
  snapshot("dice/mini-balancing");
  waitFor("dice/cover");
  advance(4.5);
  snapshot("dice/mini-covered");
  EXPECT_FALSE(sees("effect"));
  const Point cover = look("dice/cover").worldPosition();
  drag(cover, cover + Point(-300, -120));
  EXPECT_TRUE(sees("xiu/effect"));
  waitForText("+$300.000");
  advance(1);
  snapshot("dice/mini-win");
  // The stake of 150K went out and 300K came in, a net gain of 150K. The history below lists the
  // full 300K.
  EXPECT_EQ(myInfo().CHIP(), before + 150'000);
  EXPECT_EQ(player.chip, myInfo().CHIP());

  tap("openHistory");
  waitFor("history/receive");
  EXPECT_THAT(textsOf("history/receive"), ElementsAre("$300.000"));
  snapshot("dice/mini-history");
  tap("history/close");
  tap("openCup");
  waitFor("cup/username");
  EXPECT_EQ(List(look("cup/rows")).size(), 20);
  snapshot("dice/mini-top");
  tap("cup/close");
  tap("openSoiCau");
  advance(0.2);
  snapshot("dice/mini-trend");
  tap("soiCau/close");
  tap("openGuide");
  snapshot("dice/mini-guide");
  tap("guide/close");

  tap("openChat");
  type("roomChat/input", "Xỉu về rồi!");
  tap("roomChat/send");
  advance(0.5);
  // Only the end of the line is compared, as the name stands inside markup whose beginning does
  // not matter here.
  EXPECT_THAT(textsOf("roomChat/line"), Contains(testing::Truly([&](const QString& line) {
                return line.endsWith(player.name + "</font>: Xỉu về rồi!");
              })));
  snapshot("dice/mini-chat");
  waitFor("timeRing");
  EXPECT_EQ(textOf("tai/own"), "$0");
  tap("leave");
  waitForScene("HomeSceneV2");
}

// The server settles a round only once a covered throw has had time to show itself: the balance never tells the
// result before the dice do.
TEST_F(JourneyDiceMini, TheBalanceWaitsForACoveredThrowToShow) {
  // 6 + 4 + 1 = 11, one more than the throw of the other test, already counts as tai.
  enter({6, 4, 1});
  const Money before = player.chip;
  for (const char* button : {"mask", "tai/choose", "add100K", "bet"}) tap(button);
  waitFor("dice/cover");
  // Nobody drags the cover here. The balance is checked every 0.1 for at most 150 steps, so a
  // payout that came before the effect would fail at the step it happened.
  for (int step = 0; step < 150 && !sees("tai/effect"); ++step) {
    ASSERT_EQ(myInfo().CHIP(), before - 100'000) << step;
    advance(0.1);
  }
  EXPECT_TRUE(sees("tai/effect"));
  waitForText("+$200.000");
  EXPECT_EQ(myInfo().CHIP(), before + 100'000);
  EXPECT_EQ(player.chip, myInfo().CHIP());
}

}  // namespace
}  // namespace veska
