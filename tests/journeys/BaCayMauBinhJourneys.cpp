/*
 * Plays whole rounds of two card games through the screen and checks what the player sees against
 * the server's own account. A round starts from home, takes a table by creating or joining one,
 * and moves on by advancing time or waiting for a named part to show. Deals are fixed before the
 * round begins, so labels can be compared with literal text. player.chip is the balance on the
 * server and myInfo().CHIP() the client's copy; the two are compared once a round is settled or
 * the player has left.
 */
#include <QQuickItem>

#include "core/text/Utilities.h"
#include "engine/Stage.h"
#include "support/CardNames.h"
#include "support/TableJourney.h"

namespace veska {
namespace {

using JourneyCardsBaCay = TableJourney;

TEST_F(JourneyCardsBaCay, ThreeCourtCardsTakeThePot) {
  reachHome();
  createTable("bacay", "BaiCaoScence");
  controls.fixDeal({cardsOf("Kh Js Qd"), cardsOf("Ts 4d 6c"), cardsOf("As 3h 5c"), cardsOf("Kd Qc 7h"),
                    cardsOf("2s 2h 9d"), cardsOf("Th Jd Ks")});
  // The peers sit down in this order, so they take seats 1 to 5 and the second to sixth fixed
  // hands; the player holds the first.
  for (const char* name : {"Lan", "Bình", "Thu Hà", "Quốc Quân", "Mỹ Linh"}) addPeer(name).sitAt(table().setup.number);
  const Money chipsBefore = player.chip;
  advance(1);
  snapshot("cards/bacay-countdown");
  tap("start");
  advance(0.4);
  snapshot("cards/bacay-flight");
  advance(2.6);
  snapshot("cards/bacay-dealt");
  EXPECT_TRUE(sees("card51"));
  EXPECT_FALSE(sees("card9")) << "an opponent's cards are known, but not shown";
  EXPECT_EQ(textOf("pot/amount"), "600K");
  EXPECT_EQ(textOf("seat0/chips"), Utilities::GetStringMoneyByLong(chipsBefore - kBet));

  waitFor("seat0/result");
  advance(1);
  snapshot("cards/bacay-result");
  EXPECT_THAT(lookAll("result"), testing::SizeIs(6));
  expectNoAvatarCoveredBy({"result", "point", "start"});
  // Court cards and tens count nothing and only the last digit of the sum matters: 10+4+6 gives 0,
  // shown as BÙ, 1+3+5 gives 9, and 2+2+9 = 13 gives 3. Three court cards beat them all, so the
  // player gains the five other stakes.
  EXPECT_THAT(textsOf("point"), testing::ElementsAre("BA CÀO", "BÙ", "9 ĐIỂM", "7 ĐIỂM", "3 ĐIỂM", "BÙ"));
  EXPECT_EQ(player.chip, chipsBefore + 5 * kBet);
  EXPECT_EQ(myInfo().CHIP(), player.chip);
  advance(9.2);
  EXPECT_FALSE(sees("card51"));
  EXPECT_FALSE(sees("point"));
}

TEST_F(JourneyCardsBaCay, LeavingDoesNotSaveTheStake) {
  reachHome();
  controls.fixDeal({cardsOf("Ts 4d 6c"), cardsOf("Kh Js Qd")});
  sitDown("bacay", "BaiCaoScence");
  // Read before the pot shows: once the stake has been taken from player.chip, subtracting the bet
  // here would count it twice.
  const Money expected = player.chip - table().setup.bet;
  waitFor("pot");
  tap("exit");
  tap("confirm/yes");
  waitForScene("WaitingRoom");
  EXPECT_EQ(player.chip, expected);
  EXPECT_EQ(myInfo().CHIP(), expected);
}

// The settings, the question before leaving and the alert are made when first used, not with the room.
TEST_F(JourneyCardsBaCay, TheRoomsPopupsAreMadeWhenFirstUsed) {
  reachHome();
  sitDown("bacay", "BaiCaoScence");
  for (const char* popup : {"settings/menu", "confirm", "alert/message"})
    EXPECT_FALSE(stage().sceneLayer().find(popup)) << popup;
  muteFromTheRoomSettings();
  waitFor("pot");
  tap("exit");
  EXPECT_TRUE(sees("confirm/yes"));
  tap("confirm/no");
  EXPECT_FALSE(sees("confirm"));
  server.sockets.cut(player);
  waitFor("alert/message/ok");
}

class JourneyCardsMauBinh : public TableJourney {
 protected:
  void swap(int first, int second) {
    drag(look("big" + QString::number(first)).worldPosition(), look("big" + QString::number(second)).worldPosition());
    advance(0.5);
  }

  // At a result every hand lies on the green of the table, and no hand, amount or summary covers an avatar or
  // what another seat shows.
  void expectResultLaidOut() const {
    static const QStringList zones{"hand", "box0", "box1", "box2", "summary"};
    constexpr int kSeats = 4;
    expectNoAvatarCoveredBy(zones);
    std::array<std::vector<Node>, kSeats> shown;
    for (int seat = 0; seat < kSeats; ++seat) {
      const QString prefix = QString("seat%1/").arg(seat);
      // A zone that has no node in the current phase adds nothing, so the same check serves every
      // step of the result.
      for (const QString& zone : zones) std::ranges::move(lookAll(prefix + zone), std::back_inserter(shown[seat]));
      for (const Node& hand : lookAll(prefix + "hand")) expectOnTheGreen(hand);
    }
    for (int seat = 0; seat < kSeats; ++seat) {
      // Starting at seat + 1 compares each pair of seats once; parts of one seat may overlap each
      // other.
      for (int other = seat + 1; other < kSeats; ++other) {
        for (const Node& mine : shown[seat]) {
          for (const Node& theirs : shown[other]) {
            EXPECT_FALSE(mine.overlaps(theirs)) << mine.name().toStdString() << " of seat " << seat << " and "
                                                << theirs.name().toStdString() << " of seat " << other;
          }
        }
      }
    }
  }
  // The green is convex, so a rectangle whose four corners lie on it lies on it entirely. The
  // corners are mapped to the scene layer first, because onTheGreen has its limits in that layer's
  // coordinates.
  void expectOnTheGreen(const Node& node) const {
    const QRectF area = node.item()->mapRectToItem(stage().sceneLayer().item(), node.item()->boundingRect());
    for (const QPointF corner : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()}) {
      EXPECT_TRUE(onTheGreen(corner)) << node.name().toStdString() << " at " << corner.x() << ", " << corner.y();
    }
  }
  // The green of the table: a band with round ends, inside its wooden rim.
  static bool onTheGreen(QPointF point) {
    constexpr double kTop = 148, kBottom = 709, kLeft = 126, kRight = 1476;
    constexpr double radius = (kBottom - kTop) / 2;
    // The distance is measured to the nearest point of the band's middle line, which runs from x
    // 406.5 to 1195.5 at y 428.5, with a radius of 280.5. So (126, 428.5) is just on the green,
    // while the corner (126, 148) is about 397 away and off it.
    const double x = std::clamp(point.x(), kLeft + radius, kRight - radius);
    return std::hypot(point.x() - x, point.y() - (kTop + radius)) <= radius;
  }
};

TEST_F(JourneyCardsMauBinh, ArrangeAndWatchEveryPhase) {
  reachHome();
  createTable("maubinh", "MBScene");
  // The first hand is a full house, two pairs and a high card, a valid order as dealt. The second
  // has one card of each rank, which wins outright as a dragon. The fourth seat has no fixed hand.
  controls.fixDeal({cardsOf("Ks Kc Kd 9s 9c Qs Qc 7d 7h 2s As Jd 4c"),
                    cardsOf("2c 3c 4d 5s 6s 7s 8s 9d Ts Js Qd Kh Ac"),
                    cardsOf("Tc Td 8c 8d 2d 6c 6d 3s 4s 9h Jc 5c 3d")});
  for (const char* name : {"Lan", "Bình", "Thu Hà"}) addPeer(name).sitAt(table().setup.number);
  const Money chipsBefore = player.chip;
  advance(1);
  snapshot("cards/maubinh-countdown");
  waitFor("board");
  EXPECT_EQ(textOf("board/type0"), "Cù lũ");
  snapshot("cards/maubinh-board");

  // The two swaps turn the back row into 4c Kc Kd Jd 9c, one pair, which is weaker than the two
  // pairs in the middle, so the board must report a bad order. The same swaps again restore it.
  swap(0, 12);
  swap(3, 11);
  EXPECT_TRUE(sees("board/fail"));
  snapshot("cards/maubinh-invalid");
  swap(11, 3);
  swap(12, 0);
  EXPECT_FALSE(sees("board/fail"));
  tap("sortFinish");
  waitFor("sortAgain");
  EXPECT_FALSE(sees("board"));
  snapshot("cards/maubinh-finished");
  tap("sortAgain");
  waitFor("board");
  tap("sortFinish");

  // The others never hand in, so the server ends the round when time is up.
  waitFor("seat1/win", 70);
  advance(1);
  EXPECT_EQ(textOf("seat1/win"), "SẢNH RỒNG");
  EXPECT_FALSE(sees("arrangeTimer"));
  snapshot("cards/maubinh-instant-win");
  advance(5);
  EXPECT_EQ(textOf("seat0/type0"), "Cù lũ");
  snapshot("cards/maubinh-row1");
  expectResultLaidOut();
  advance(10);
  snapshot("cards/maubinh-row3");
  expectResultLaidOut();
  advance(5);
  EXPECT_EQ(textOf("seat0/summaryTitle"), "Chi Át: ");
  // The client's balance stays as it was before the round until the total is shown, so that the
  // chips do not give the outcome away early.
  EXPECT_EQ(myInfo().CHIP(), chipsBefore);
  snapshot("cards/maubinh-aces");
  expectResultLaidOut();
  advance(5);
  snapshot("cards/maubinh-total");
  expectResultLaidOut();
  EXPECT_TRUE(sees("seat2/die"));
  // Compared with the change in the account and not with a literal, as the fourth hand is not
  // fixed.
  EXPECT_EQ(textOf("seat0/summaryAmount"), Utilities::GetStringMoneyByLong(player.chip - chipsBefore));
  EXPECT_EQ(myInfo().CHIP(), player.chip);
  advance(5);
  EXPECT_FALSE(sees("hand"));
  EXPECT_TRUE(sees("countdown"));
}

TEST_F(JourneyCardsMauBinh, ARoundWithBotsThenLeavingCostsSixChiEach) {
  reachHome();
  sitDown("maubinh", "MBScene");
  waitFor("board");
  tap("sortFinish");
  waitFor("summary", 50);
  waitFor("board");
  EXPECT_EQ(myInfo().CHIP(), player.chip);
  tap("openRules");
  snapshot("cards/maubinh-rules");
  tap("rulesPanel/close");

  // Worked out before leaving, while the player still counts among the seated. With four at the
  // table it is 6 * 3 = 18 bets.
  const Money expected = player.chip - 6 * table().setup.bet * (std::ssize(table().seated()) - 1);
  tap("exit");
  tap("confirm/yes");
  waitForScene("WaitingRoom");
  EXPECT_EQ(myInfo().CHIP(), expected);
}

}  // namespace
}  // namespace veska
