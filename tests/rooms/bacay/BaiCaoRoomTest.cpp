#include <QQuickItem>

#include "engine/Stage.h"
#include "support/CardNames.h"
#include "support/ScreenTest.h"
#include "support/TableLayout.h"

namespace veska {
namespace {

class BaCayRoom : public ScreenTest {
 protected:
  BaCayRoom() {
    server.join({.id = 40, .isGame = true});
    gameHelper().currentGid = GAMEID::BaiCao;
    open(GameScene::BaiCaoScence);
    push(GamePacket("10").Put("bm", Money{1000}).Put("ui", "2#lan#Lan#9000#a#0#2#-1$$$$$1#me#Minh#5000000#m#0#1#-1"));
  }

  static ParamObject outcome(int id, const char* cards, Money change, int point) {
    ParamObject entry;
    entry.Put("sfsid", id).Put("card", cards).Put("changed_chip", change).Put("final_chip", Money{7});
    return entry.Put("point", point);
  }
  // The player's own outcome may be listed more than once.
  void deal(const ParamObject& own = outcome(1, "0_1_2", 1000, 6), int ownEntries = 1) {
    ParamArray data;
    for (int entry = 0; entry < ownEntries; ++entry) data.Add(own);
    data.Add(outcome(2, "3_99_5_6_7", -1000, 10)).Add(outcome(9, "8_9_10", 5, 1));
    push(GamePacket("8").Put("time_waiting", Money{5000}).Put("bet_money", Money{1000}).Put("data", data));
  }
  // Shown or not.
  QString countdownText() const {
    return stage().sceneLayer().item()->findChild<QQuickItem*>("countdown")->property("text").toString();
  }
};

TEST_F(BaCayRoom, AnEarlyOrRepeatedEndRevealsAndPaysOnce) {
  deal(outcome(1, "0_1_2", 1000, 6), 2);
  EXPECT_EQ(textOf("roundTime"), "4");
  push(GamePacket("15"));
  push(GamePacket("15"));
  advance(4);
  EXPECT_TRUE(sees("card2"));
  EXPECT_FALSE(sees("back0"));
  EXPECT_EQ(textOf("seat1/chips"), "8.000");
  EXPECT_THAT(textsOf("point"), testing::Not(testing::Contains("10 ĐIỂM")));
  advance(20);
  EXPECT_EQ(myInfo().CHIP(), kChips + 1000);
}

TEST_F(BaCayRoom, AnOutcomeWithoutItsScoreShowsNone) {
  ParamObject own;
  deal(own.Put("sfsid", 1).Put("card", "0_1_2").Put("changed_chip", Money{-1000}));
  push(GamePacket("15"));
  EXPECT_FALSE(sees("seat0/point"));
  EXPECT_EQ(textOf("seat0/result"), "-1000");
  EXPECT_EQ(myInfo().CHIP(), kChips - 1000);
}

// The deal ends the countdown to it, which goes on neither out of sight nor after the result. The start button
// is no part of it: it stays through the round and the result.
TEST_F(BaCayRoom, TheDealStopsTheCountdownButNotTheStartButton) {
  push(GamePacket("CountDownAtStartGame").Put("SecondsUntilStartGame", 30));
  advance(2);
  EXPECT_TRUE(sees("status"));
  EXPECT_FALSE(countdownText().isEmpty());
  deal();
  EXPECT_FALSE(sees("status"));
  tap("start");
  EXPECT_EQ(lastSent(), GamePacket("8"));
  for (int second = 0; second < 20; ++second) {
    advance(1);
    ASSERT_EQ(countdownText(), "") << second;
  }
  push(GamePacket("15"));
  advance(1);
  expectNoAvatarCoveredBy({"start"});
  advance(11);
  EXPECT_FALSE(sees("status"));
  EXPECT_EQ(countdownText(), "");
  tap("start");
  EXPECT_THAT(server.requestsOf("8"), testing::SizeIs(2));
}

TEST_F(BaCayRoom, ArrivalsWaitForTheResultWhichANewDealCutsShort) {
  deal(ParamObject().Put("sfsid", 1));
  advance(4);
  push(GamePacket("15"));
  push(GamePacket("6").Put("ui", "4#tu#Tư#100#t#0#1#-1").Put("ps", 1));
  advance(3);
  EXPECT_FALSE(seesText("Tư"));
  EXPECT_EQ(myInfo().CHIP(), kChips);
  deal();
  advance(10);
  EXPECT_TRUE(sees("seat2/back2"));
  EXPECT_TRUE(sees("card0"));
}

// The last round's amounts are gone before the next ante is laid; between rounds they stay.
TEST_F(BaCayRoom, TheLastResultGoesAtTheNextDeal) {
  deal();
  push(GamePacket("15"));
  advance(12);
  EXPECT_EQ(textOf("seat1/result"), "-1000");
  deal();
  EXPECT_FALSE(sees("result"));
  advance(4);
  EXPECT_FALSE(sees("result"));
}

// Each back leaves the deck half as large again as a card and shrinks to a card's size on its way, straight and
// evenly: the player's own in 0.3 s to 100 units below its place in the row, an opponent's in 0.4 s onto the seat.
TEST_F(BaCayRoom, EachBackShrinksOnItsWayFromTheDeck) {
  const auto flyingBack = [this] {
    for (const Node& node : look("flights").children()) {
      if (node.get("flying").toBool() && node.active()) return node;
    }
    return Node();
  };
  struct Place {
    Point at;
    double width;
  };
  const auto placeOf = [](const Node& node) {
    return Place{node.worldPosition(), node.item()->mapRectToScene(node.item()->boundingRect()).width()};
  };
  const Point deckAt = look("deck").worldPosition();
  const double cardWidth = look("deck").size().width();
  const Point ownSlot = look("seat0/cards").worldPosition() + Point(-100, -100);
  const Point lanBack = look("seat1").part("back0").worldPosition();
  deal();  // the player and Lan
  for (const auto& [to, takes] : {std::pair{ownSlot, 0.3}, {lanBack, 0.4}}) {
    SCOPED_TRACE(takes);
    Node back;
    ASSERT_TRUE(eventually([&] { return bool(back = flyingBack()); }, 1));
    std::vector<Place> path;
    while (back && back.active()) {
      path.push_back(placeOf(back));
      frame();
    }
    // It has made its first step by the end of the frame in which it left, and its last ends it. One more even step
    // back from the first, and one on from the last, give where and how large it left and landed.
    ASSERT_GE(path.size(), 3u);
    EXPECT_NEAR(static_cast<double>(path.size() + 1) * kFrame, takes, kFrame / 2);
    for (const auto& [first, second, end, width] :
         {std::tuple{path[0], path[1], deckAt, 1.5 * cardWidth}, {path.back(), path[path.size() - 2], to, cardWidth}}) {
      EXPECT_NEAR(2 * first.at.x() - second.at.x(), end.x(), 1);
      EXPECT_NEAR(2 * first.at.y() - second.at.y(), end.y(), 1);
      EXPECT_NEAR(2 * first.width - second.width, width, 1);
    }
  }
}

// Every countdown begins by taking the last one's notice away, even one that has run out; without another player
// seated it shows none of its own.
TEST_F(BaCayRoom, ACountdownWithNobodyToPlayLeavesNoNoticeBehind) {
  push(GamePacket("CountDownAtStartGame").Put("SecondsUntilStartGame", 3));
  advance(4);
  ASSERT_TRUE(sees("status"));
  EXPECT_EQ(countdownText(), "");
  push(GamePacket("110").Put("uid", 2));
  push(GamePacket("CountDownAtStartGame").Put("SecondsUntilStartGame", 10));
  advance(1);
  EXPECT_FALSE(sees("status"));
  EXPECT_FALSE(seesText("Chờ bắt đầu ván mới"));
}

// Every seat taken by a long name and a large balance: from the countdown through the deal, the reveal and the
// result to the next countdown, no score, gain, pot or button lies over another, a card or a seat.
TEST_F(BaCayRoom, AFullTableStaysReadableFromDealToResult) {
  QStringList seats;
  for (int id = 1; id <= 6; ++id) {
    seats << QString("%1#u%1#Nguyễn Hoàng Bảo Ngọc %1#999999999999#a#0#%2#-1").arg(id).arg(id == 1 ? 1 : 2);
  }
  seats.move(0, 5);
  push(GamePacket("10").Put("bm", Money{100'000'000}).Put("ui", seats.join('$')));
  const QStringList read = kReadAtEveryTable + QStringList{"point", "pot", "roundTime", "countdown", "start"};
  const QStringList besides = kTableFixtures + numbered("card", kDeckSize) + numbered("back", 3);
  push(GamePacket("CountDownAtStartGame").Put("SecondsUntilStartGame", 15));
  advance(1);
  expectReadable(read, besides);
  ParamArray data;
  const char* hands[] = {"0_1_2", "10_11_12", "13_14_15", "23_24_25", "36_37_38", "48_49_50"};
  for (int id = 1; id <= 6; ++id) {
    data.Add(outcome(id, hands[id - 1], id == 1 ? Money{500'000'000} : Money{-100'000'000}, id % 10));
  }
  push(GamePacket("8").Put("time_waiting", Money{5000}).Put("bet_money", Money{100'000'000}).Put("data", data));
  for (int step = 0; step < 40; ++step) {
    SCOPED_TRACE(QString("%1 s after the deal").arg(step * 0.5).toStdString());
    if (step == 10) push(GamePacket("15"));
    if (step == 14) snapshot("bacay/full-result");
    expectReadable(read, besides);
    advance(0.5);
  }
}

}  // namespace
}  // namespace veska
