/*
 * Plays the horse dice game through its screen, from the home scene to the paid result. Both tests
 * fix the finishing order first, so that the winning pair is known before a stake is laid, then
 * reach home, enter and bet. Money is checked on two sides, the server's account in player and the
 * client's copy in myInfo(), which must agree once the result is out.
 */
#include <QCoreApplication>
#include <QQuickWindow>

#include "support/Journey.h"

namespace veska {
namespace {

using testing::ElementsAre, testing::SizeIs;

class JourneyDiceHorses : public Journey {
 protected:
  void enter() {
    tap("horse");
    waitForScene("DuaNguaScence");
    advance(0.5);
  }
  // In a 20:9 window, the canvas with a band on either side.
  void snapshotWide(const QString& name) {
    // 2000 by 900 is 20:9. Events are processed before the frame so that the resize has arrived
    // when the scene is drawn, and 1600 by 900 is put back because the later steps use the same
    // window.
    stage().window().resize(2000, 900);
    QCoreApplication::processEvents();
    frame();
    snapshot(name);
    stage().window().resize(1600, 900);
    QCoreApplication::processEvents();
    frame();
  }
};

TEST_F(JourneyDiceHorses, StakeWatchTheRaceWinAndOpenTheHistory) {
  controls.fix("horses", {5, 2, 1, 3, 4, 6});
  reachHome();
  const Money before = player.chip;
  enter();
  for (const char* button : {"slot1-3", "stake100K", "slot2-5", "slot2-5"}) tap(button);
  const Money won = 200'000 * textOf("slot2-5/ratio").mid(1).toInt();
  advance(12);
  // One tap at the opening stake of 10,000 and two at 100,000 make 210,000, sent as three
  // commands. The history later adds up the two on the same pair.
  EXPECT_EQ(textOf("moneyBet"), "210K");
  EXPECT_THAT(controls.commands("112"), SizeIs(3));
  snapshot("dice/horses-board");
  snapshotWide("dice/horses-board-wide");
  waitForText("HẾT THỜI GIAN");
  snapshot("dice/horses-closing");

  waitForText("READY");
  snapshot("dice/horses-ready");
  waitFor("targetLine");
  advance(0.5);
  snapshot("dice/horses-race");
  snapshotWide("dice/horses-race-wide");
  waitForText("CẶP NGỰA VỀ NHẤT");
  EXPECT_TRUE(textOf("status/text").contains(">2-5<"));
  // The winning pair has crossed the line and stays in sight, clear of the notice.
  for (const char* winner : {"horse2", "horse5"}) {
    const Node horse = look(winner);
    EXPECT_GT(horse.worldPosition().x(), look("targetLine").worldPosition().x()) << winner;
    // Positions are centres measured from the middle of the canvas, so half its width is the right
    // edge.
    EXPECT_LE(horse.worldPosition().x() + horse.size().width() / 2, kCanvas.width() / 2) << winner;
    EXPECT_FALSE(horse.overlaps(look("status"))) << winner;
  }
  snapshot("dice/horses-finish");

  waitFor("result");
  advance(0.2);
  snapshot("dice/horses-result");
  EXPECT_THAT(textsOf("result/won"), ElementsAre("0", QString::number(won)));
  EXPECT_EQ(myInfo().CHIP(), before - 210'000 + won);
  EXPECT_EQ(player.chip, myInfo().CHIP());
  tap("result/close");
  tap("openHistory");
  waitFor("history");
  advance(1);
  EXPECT_THAT(textsOf("history/bet"), ElementsAre("10000", "200000"));
  snapshot("dice/horses-history");
}

TEST_F(JourneyDiceHorses, LeavingMidRaceBringsTheMusicBackAndAReturnStillSeesTheResult) {
  controls.fix("horses", {6, 1, 2, 3, 4, 5});
  reachHome();
  // A copy, since the list itself is empty during the race.
  const auto music = sounds().looping;
  ASSERT_FALSE(music.empty());
  enter();
  tap("slot1-6");
  waitFor("race", 40);
  EXPECT_TRUE(sounds().looping.empty());
  tap("leave");
  waitForScene("HomeSceneV2");
  EXPECT_EQ(sounds().looping, music);

  dismissNotices();
  enter();
  EXPECT_TRUE(sees("nextTurn"));
  EXPECT_EQ(textOf("moneyBet"), "10000");
  snapshot("dice/horses-late");
  waitFor("result");
  EXPECT_TRUE(textOf("result/heading").startsWith("1-6  x"));
  EXPECT_EQ(myInfo().CHIP(), player.chip);
}

}  // namespace
}  // namespace veska
