/*
 * Plays the TaiXiuMini room as a player would: packets are pushed in place of the server, buttons
 * are tapped, and texts, sprites, sounds and sent requests are read back. The fixture opens the
 * scene, joins the room and leaves betting open in phase 1 with 30 seconds to go. Phase 2 refuses
 * stakes; a throw then comes in "9" and is revealed some seconds later, while "29" settles the
 * balance.
 */
#include "core/net/Messages.h"
#include "support/ScreenTest.h"

namespace veska {
namespace {

using testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

class TaiXiuMiniScreen : public ScreenTest {
 protected:
  TaiXiuMiniScreen() {
    open(GameScene::TaiXiuMiniScene);
    frame();
    server.join({.id = 40, .name = "mini", .isGame = true});
    push(GamePacket("241"));
    phase(1, 30);
  }

  void phase(int type, int time) { push(GamePacket("59").Put("st1", type).Put("tj", time)); }
  void taps(std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) tap(button);
  }
  // Lacks "nm", the new balance, so on its own it counts as unreadable; a test adds the field to
  // have the stake accepted.
  static GamePacket accepted() { return GamePacket("31").Put("chipR", "1#2").Put("lu", "1#1").Put("betTT", "0#2"); }
};

TEST_F(TaiXiuMiniScreen, AStakeIsComposedCheckedAndSent) {
  tap("add1K");
  EXPECT_EQ(textOf("alertLine"), "Bạn chưa chọn Tài hay Xỉu");
  taps({"tai/choose", "bet"});
  EXPECT_EQ(textOf("alertLine"), "Tối thiểu phải cược 1000 chip");
  // The 10M is cut to the player's 5,000,000 chips, and choosing the other side takes the composed
  // amount along.
  taps({"add10M", "xiu/choose"});
  EXPECT_EQ(textOf("xiu/composed"), "5.000.000");
  phase(2, 15);
  // The 1000 composed while betting is closed is refused but kept: once phase 1 returns it goes
  // out without being added again.
  taps({"clearBet", "add1K", "bet"});
  EXPECT_EQ(textOf("alertLine"), "Chưa bắt đầu ván cược mới");
  EXPECT_THAT(server.requestsOf("30"), IsEmpty());

  phase(1, 30);
  taps({"tai/choose", "bet"});
  // The pair has xiu first, so 1000 on tai is "0#1000".
  EXPECT_EQ(lastSent(), GamePacket("30").Put("bet", "0#1000"));
  push(GamePacket("11").Put("nb", 1));
  EXPECT_EQ(textOf("alertLine"), "Not enough money!");
  push(GamePacket("262"));
  EXPECT_EQ(textOf("alertLine"), "Mức cược tối đa cho mỗi bên là 10.000M");
}

// Each alert stays its three seconds, however soon it follows another.
TEST_F(TaiXiuMiniScreen, ANewAlertRestartsTheClearing) {
  push(GamePacket("262"));
  advance(2);
  push(GamePacket("11").Put("nb", 1));
  // The first alert would clear at 3 s; at 4.9 s the second still stands, as its own three seconds
  // end at 5.
  advance(2.9);
  EXPECT_EQ(textOf("alertLine"), "Not enough money!");
  advance(0.2);
  EXPECT_EQ(textOf("alertLine"), "");
}

// The panels, the trend's hundred dots among them, are made when first opened, not with the room.
TEST_F(TaiXiuMiniScreen, ThePanelsAreMadeWhenFirstOpened) {
  for (const auto& [button, panel] :
       {std::pair{"openSoiCau", "soiCau"}, {"openHistory", "history"}, {"openCup", "cup"}, {"openGuide", "guide"}}) {
    EXPECT_FALSE(stage().sceneLayer().find(panel)) << panel;
    tap(button);
    EXPECT_TRUE(sees(panel)) << panel;
    tap(QString(panel) + "/close");
    EXPECT_FALSE(sees(panel)) << panel;
  }
  // Closing hides a panel but keeps it in the scene, so its parts can still be looked up.
  const Node scene = stage().sceneLayer();
  EXPECT_THAT(scene.part("soiCau/dots").children(), SizeIs(100));
  EXPECT_TRUE(scene.part("soiCau").get("bigSmall").toBool());
  EXPECT_TRUE(scene.part("guide").get("bigSmall").toBool());
}

TEST_F(TaiXiuMiniScreen, APauseForgetsTheSideSoNothingIsStakedOnNone) {
  taps({"tai/choose", "add5K"});
  stage().setPaused(true);
  stage().setPaused(false);
  tap("bet");
  EXPECT_EQ(textOf("alertLine"), "Bạn chưa chọn Tài hay Xỉu");
  EXPECT_THAT(server.requestsOf("30"), IsEmpty());
  EXPECT_TRUE(sees("tai/choose") && sees("xiu/choose"));
}

TEST_F(TaiXiuMiniScreen, ASecondPhaseMessageDoesNotDoubleTheCountdown) {
  phase(1, 12);
  advance(3.5);
  // Twelve less three whole seconds; a ticker left over from the fixture's phase would take the
  // clock down twice as fast.
  EXPECT_EQ(textOf("countdown/time"), "09");
}

TEST_F(TaiXiuMiniScreen, TheSumDecidesTheSideSixSecondsAfterTheThrow) {
  // Ten is still xiu and eleven already tai, and triples follow their sum like other throws: 1#1#1
  // is 3, 6#6#6 is 18.
  for (const auto& [dice, side] : {std::pair{"5#3#2", "xiu"}, {"6#4#1", "tai"}, {"1#1#1", "xiu"}, {"6#6#6", "tai"}}) {
    SCOPED_TRACE(dice);
    phase(2, 15);
    push(GamePacket("9").Put("nd", dice).Put("logTX", QString(30, '1')));
    advance(5.5);
    EXPECT_FALSE(sees("effect"));
    EXPECT_EQ(Picture(look("dice1")).sprite().name(), QString("Dice/face") + dice[0]);
    advance(1);
    EXPECT_TRUE(sees(QString(side) + "/effect"));
  }
}

TEST_F(TaiXiuMiniScreen, DraggingTheCoverOffRevealsOnceAndEarly) {
  tap("mask");
  phase(2, 15);
  push(GamePacket("9").Put("nd", "5#3#2").Put("logTX", "1"));
  // Still before the scheduled reveal, so the effect and the first sound can come from the drag
  // alone.
  advance(4.5);
  const Point cover = look("dice/cover").worldPosition();
  drag(cover, cover + Point(-300, -120));
  EXPECT_TRUE(sees("xiu/effect"));
  EXPECT_EQ(sounds.played.count("Sounds/TaiXiuMini/Sum10"), 1);
  advance(7);
  EXPECT_EQ(sounds.played.count("Sounds/TaiXiuMini/Sum10"), 2);  // the scheduled reveal still comes
}

// Under the cover the scheduled reveal lights the side and leaves the cover where it lies, whole: only the player's
// drag or the next round takes it away.
TEST_F(TaiXiuMiniScreen, TheScheduledRevealLeavesTheCoverOn) {
  tap("mask");
  phase(2, 20);
  push(GamePacket("9").Put("nd", "6#4#1").Put("logTX", "0"));
  advance(12);
  EXPECT_TRUE(sees("tai/effect"));
  EXPECT_TRUE(sees("dice/cover"));
  EXPECT_EQ(look("dice/cover").opacity(), 1);
  phase(1, 30);
  EXPECT_FALSE(sees("dice/cover"));
}

// A throw still under its cover when the next round opens goes on the trend but lights no side of the new round.
TEST_F(TaiXiuMiniScreen, ARevealDueAfterTheNextRoundOpensLightsNothing) {
  tap("mask");
  phase(2, 8);
  push(GamePacket("9").Put("nd", "6#4#1").Put("logTX", "1110"));
  // The covered throw is still unrevealed after eight seconds, later than the six of an open one;
  // the four seconds after phase 1 carry the test past its due time.
  advance(8);
  phase(1, 30);
  advance(4);
  EXPECT_FALSE(sees("effect"));
  EXPECT_THAT(sounds.played, testing::Not(Contains(QString("Sounds/TaiXiuMini/Sum11"))));
  const auto dots = look("historyBar").children();
  // The log "1110" is drawn in order, a 1 as a white dot and a 0 as a black one.
  EXPECT_EQ(Picture(dots[2]).sprite().name(), "Lucky/whitePoint");
  EXPECT_EQ(Picture(dots[3]).sprite().name(), "Lucky/blackPoint");
}

TEST_F(TaiXiuMiniScreen, TagsInTheNameOrTheChatLineAreShownAsTyped) {
  myInfo().NAME = "<color=red>Lan";
  tap("openChat");
  tap("roomChat/send");
  EXPECT_THAT(server.texts, IsEmpty());

  type("roomChat/input", "<color=red>x</color>");
  tap("roomChat/send");
  ASSERT_THAT(server.texts, SizeIs(1));
  server.pushPublic(40, 1, server.texts[0].text);
  frame();
  const QString shown = textsOf("roomChat/line").value(0);
  // The one font tag is the screen's own; the typed tag appears escaped twice, once from the name
  // and once from the line.
  EXPECT_EQ(shown.count("<font"), 1) << shown.toStdString();
  EXPECT_EQ(shown.count("&lt;color=red&gt;"), 2) << shown.toStdString();
}

// The chat's panel is made when first opened, and shows what was said before.
TEST_F(TaiXiuMiniScreen, TheChatShowsTheLinesHeardBeforeItWasFirstOpened) {
  server.pushPublic(40, 1, "Tài đi!");
  server.pushPublic(40, 2, "Xỉu chứ");
  frame();
  EXPECT_FALSE(stage().sceneLayer().find("roomChat/panel"));
  tap("openChat");
  EXPECT_THAT(textsOf("roomChat/line"), ElementsAre("Tài đi!", "Xỉu chứ"));
  tap("roomChat/close");
  EXPECT_FALSE(sees("roomChat/panel"));
  server.pushPublic(40, 1, "Về rồi");
  frame();
  tap("openChat");
  EXPECT_THAT(textsOf("roomChat/line"), ElementsAre("Tài đi!", "Xỉu chứ", "Về rồi"));
}

TEST_F(TaiXiuMiniScreen, PairsAreXiuFirstAndALongTotalCountsAsNothing) {
  // The total sent as a double is read, while the long 7 shows as 0. In "3#1200" the 3 is xiu's,
  // but the texts are listed tai first.
  push(GamePacket("16").Put("mab", Money{7}).Put("mib", 1.5e7).Put("lu", "3#1200"));
  EXPECT_THAT(textsOf("total"), ElementsAre("0", "15.000.000"));
  EXPECT_THAT(textsOf("players"), ElementsAre("1.200", "3"));
}

// The banner of the betting's last second rests between the two sides: each side's total and count of players, as
// long as they run, stays in sight while it shows.
TEST_F(TaiXiuMiniScreen, TheBalancingBannerHidesNeitherSidesFigures) {
  phase(1, 3);
  push(GamePacket("16").Put("mab", 9.99999999e11).Put("mib", 9.99999999e11).Put("lu", "99999#99999"));
  ASSERT_TRUE(eventually([this] { return sees("cankeo"); }));
  const QStringList figures{"tai/total", "tai/players", "xiu/total", "xiu/players"};
  // It flies in for a second, slowing down, and then out; only its passing over a side may hide that side's figures.
  advance(0.6);
  for (int step = 0; step < 4; ++step) {
    SCOPED_TRACE(QString("%1 s after it came").arg(0.6 + step * 0.1).toStdString());
    expectReadable(figures + QStringList{"cankeo"});
    advance(0.1);
  }
  snapshot("taixiumini/balancing");
}

TEST_F(TaiXiuMiniScreen, UnreadableRepliesChangeNothing) {
  // In turn: two faces, a face of 7, a number in place of the text, a settlement without its
  // balance, one whose balance is no number, an accepted stake without a balance, and one with
  // half a pair.
  for (const GamePacket& reply :
       {GamePacket("9").Put("nd", "1#2"), GamePacket("9").Put("nd", "1#2#7"), GamePacket("9").Put("nd", 5),
        GamePacket("29").Put("enc", "0#1#0"), GamePacket("29").Put("enc", "0#1#0#nan"), accepted(),
        accepted().Put("lu", "4").Put("nm", Money{1})}) {
    push(reply);
  }
  advance(7);
  EXPECT_FALSE(sees("dice"));
  EXPECT_EQ(textOf("tai/own"), "$0");
  EXPECT_EQ(myInfo().CHIP(), kChips);
}

TEST_F(TaiXiuMiniScreen, ASettlementNeverOverwritesANewerBalanceAndSurvivesLeaving) {
  // The settlement's balance, its last field, is not applied at once. The 1,249,000 of a stake
  // accepted meanwhile is newer, so the waiting 1,250,000 must be dropped.
  push(GamePacket("29").Put("enc", "0#25000#0#1250000"));
  push(accepted().Put("nm", Money{1'249'000}));
  advance(7);
  EXPECT_EQ(myInfo().CHIP(), 1'249'000);

  // Leaving before the delay is over applies the waiting balance instead of losing it.
  push(GamePacket("29").Put("enc", "2000#0#0#1251000"));
  push(GamePacket("110"));
  waitForScene("HomeSceneV2");
  EXPECT_EQ(myInfo().CHIP(), 1'251'000);
}

TEST_F(TaiXiuMiniScreen, ALostConnectionLeadsToTheLoginEvenWhileLeaving) {
  tap("leave");
  deliver(Tag::GameController, ConnectionLost{});
  tap("alert/message/ok");
  waitForScene("LoginScene");
}

}  // namespace
}  // namespace veska
