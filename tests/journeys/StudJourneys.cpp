#include "support/CardNames.h"
#include "support/TableJourney.h"

namespace veska {
namespace {

using protocol::ParamObject;
using testing::ElementsAre;

class JourneyCardsStud : public TableJourney {
 protected:
  void seatBots(int count) {
    while (count-- > 0) table().sit(*standin::pickIdleBot(server));
  }
  // Stays in the hand as cheaply as the buttons allow, until something shows.
  void stayInUntil(const QString& path) {
    // This condition acts as well as checks. The path is looked for before any tap, so no more
    // chips go in once it shows; without a fold button it is not the player's turn and nothing is
    // tapped. ASSERT_TRUE leaves only this helper when time runs out, and the calling test goes
    // on.
    ASSERT_TRUE(eventually(
        [&] {
          if (sees(path)) return true;
          if (sees("fold")) tap(sees("call") ? "call" : "raise");
          return false;
        },
        120));
  }
  void openRaises() {
    waitFor("moreRaises");
    tap("moreRaises");
    advance(0.3);
  }
};

TEST_F(JourneyCardsStud, AHandOfXiTo) {
  controls.fixDeal({cardsOf("Ks Kd 4c Kh 9s"), cardsOf("9h 9d 7s 7h 2c"), cardsOf("Qs Qc Ah Qd 3d"),
                    cardsOf("2d 8c 5h Jd 6s"), cardsOf("Ts Tc Jh Js 5c")});
  player.chip = 50'000'000;
  reachHome();
  createTable("xito", "XTScene");
  advance(0.5);
  seatBots(4);
  const Money chipsBefore = player.chip;
  advance(1.5);
  snapshot("cards/xito-countdown");
  tap("openRules");
  snapshot("cards/xito-rules");
  tap("rulesPanel/close");

  waitFor("pick");
  advance(3.5);
  snapshot("cards/xito-pick");
  tap("pick0");
  waitFor("call");
  tap("call");
  stayInUntil("seat0/card3/back");
  openRaises();
  snapshot("cards/xito-raise");
  tap("raiseMulti2");
  EXPECT_EQ(controls.commands("112").back().params.GetInt("i"), 2);
  ASSERT_TRUE(eventually([this] { return lookAll("action").size() >= 3; }));
  snapshot("cards/xito-actions");
  expectNoAvatarCoveredBy({"action"});

  stayInUntil("peelHint");
  snapshot("cards/xito-peel");
  const Point back = look("seat0/card4/back").worldPosition();
  drag(back, back + Point(39, 0));
  advance(0.6);
  EXPECT_TRUE(sees("seat0/card4/back")) << "one unit short";
  // This drag is only 21 units long, but it starts where the first one ended: 39 + 21 = 60 from
  // the start, past the 40 that the message above implies.
  drag(back + Point(39, 0), back + Point(60, 0));
  advance(0.6);
  EXPECT_FALSE(sees("seat0/card4/back"));

  stayInUntil("seat0/handType");
  advance(1);
  snapshot("cards/xito-showdown");
  expectNoAvatarCoveredBy({"card0", "card1", "card2", "card3", "card4", "handType", "moneyChange"});
  EXPECT_EQ(textOf("seat0/handType"), "SÁM CÔ");
  std::vector<bool> dimmed;
  for (const Node& face : lookAll("seat0/face")) dimmed.push_back(face.get("dimmed").toBool());
  // The faces keep the order of the deal, Ks Kd 4c Kh 9s: the three kings that make the hand stay
  // bright, the 4c and 9s are dimmed.
  EXPECT_THAT(dimmed, ElementsAre(false, false, true, false, true));
  EXPECT_GT(player.chip, chipsBefore);
  EXPECT_EQ(myInfo().CHIP(), player.chip);
  advance(9.5);
  EXPECT_FALSE(sees("face") || sees("pot"));
}

TEST_F(JourneyCardsStud, TwoHandsOfLiengAndAnExit) {
  // Three eights make SÁP. In 3s 4d Kh the king adds nothing to 3 + 4, hence 7 ĐIỂM. The third
  // hand is folded, so it has no entry among the points.
  controls.fixDeal({cardsOf("8s 8d 8h"), cardsOf("3s 4d Kh"), cardsOf("Ts Qd Kc")});
  reachHome();
  createTable("lieng", "LiengScene");
  Peer& lan = addPeer("Lan");
  lan.sitAt(table().setup.number);
  seatBots(1);
  const Money chipsBefore = player.chip;
  advance(1.5);
  snapshot("cards/lieng-countdown");

  waitFor("check");
  tap("check");
  lan.send("112", ParamObject().Put("i", 1));
  waitFor("call");
  openRaises();
  snapshot("cards/lieng-raise");
  tap("raisePart4");
  advance(0.5);
  lan.send("112", ParamObject().Put("i", 1));
  advance(0.5);
  EXPECT_THAT(textsOf("action/text"), ElementsAre("Tố x4", "Theo", "Úp bỏ"));
  waitFor("points");
  EXPECT_THAT(textsOf("points"), ElementsAre("SÁP", "7 ĐIỂM"));
  EXPECT_EQ(myInfo().CHIP(), chipsBefore + 6 * kBet);

  waitFor("check");
  tap("exit");
  EXPECT_TRUE(seesText("Thoát bàn sẽ coi như"));
  tap("confirm/yes");
  waitForScene("WaitingRoom");
  // Leaving during the second game costs one bet: 6 won before, 5 left.
  EXPECT_EQ(myInfo().CHIP(), chipsBefore + 5 * kBet);
  lan.sync();
  EXPECT_THAT(lan.takeNames(), testing::IsSupersetOf({"110", "114"}));
}

TEST_F(JourneyCardsStud, AFullLiengTableBreaksAPlayerWhoGoesAllIn) {
  // The player's 2 + 9 and a king count as 1 point, against three aces in the next hand, so going
  // all in has to end at 0 chips.
  controls.fixDeal({cardsOf("2s 9d Kh"), cardsOf("As Ac Ah"), cardsOf("5s 6d 7h"), cardsOf("Js Jd Qh"),
                    cardsOf("4s 5d Tc"), cardsOf("3s 7d Kc")});
  player.chip = 10 * kBet;
  reachHome();
  createTable("lieng", "LiengScene");
  advance(0.5);
  seatBots(5);
  openRaises();
  tap("raiseAll");
  ASSERT_TRUE(eventually([this] { return lookAll("action").size() >= 3; }));
  snapshot("cards/lieng-actions");
  expectNoAvatarCoveredBy({"action"});
  waitFor("points", 90);
  advance(1);
  snapshot("cards/lieng-showdown");
  expectNoAvatarCoveredBy({"card0", "card1", "card2", "points", "moneyChange"});
  EXPECT_EQ(myInfo().CHIP(), 0);
  waitForText("Bạn không đủ tiền tham gia ván chơi.");
  tap("alert/ok");
  waitForScene("WaitingRoom");
}

TEST_F(JourneyCardsStud, TheServerPicksAndFoldsForASilentPlayer) {
  reachHome();
  sitDown("xito", "XTScene");
  const Money chipsBefore = player.chip;
  waitFor("pick");
  // Nothing is tapped in this game, so the wait has to outlast each turn that the server plays for
  // the player.
  ASSERT_TRUE(eventually([this] { return sees("seat0/moneyChange") && !textOf("seat0/moneyChange").isEmpty(); }, 180));
  EXPECT_NE(player.chip, chipsBefore);
  EXPECT_EQ(myInfo().CHIP(), player.chip);
}

}  // namespace
}  // namespace veska
