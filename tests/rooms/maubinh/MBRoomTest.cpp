#include "rooms/maubinh/MBResultInfo.h"
#include "standin/rooms/maubinh/MBRules.h"
#include "support/CardNames.h"
#include "support/ScreenTest.h"
#include "support/TableLayout.h"

namespace veska {
namespace {

constexpr auto kStrong = "Ks Kc Kd 9s 9c Qs Qc 7d 7h 2s As Jd 4c";
constexpr auto kWeak = "Tc Td 8c 8d 2d 6c 6d 3s 4s 9h Jc 5c 3d";
constexpr auto kInvalid = "Jc 5c 3d 8d 2d 6c 6d 3s 4s 9h Tc Td 8c";
constexpr auto kDragon = "2c 3c 4d 5s 6s 7s 8s 9d Ts Js Qd Kh Ac";

TEST(MauBinhStakes, ScoresADuelTheSameFromBothSides) {
  const std::tuple<const char*, const char*, int> cases[] = {
      {kStrong, kWeak, 3 + 3 + 1},  // three rows, the sweep, an ace
      {kStrong, kInvalid, 6 + 1},  {kInvalid, kInvalid, 0},
      {kDragon, kStrong, 12},      {"Ks Kc Kd Kh 2c Qs Qc Qd 7h 7s 4s 4d 4c", kWeak, 4 + 2 + 3 + 3},
  };
  for (const auto& [first, second, chi] : cases) {
    EXPECT_EQ(standin::MBDuel::between(cardsOf(first), cardsOf(second)).total(), chi) << first << " / " << second;
    EXPECT_EQ(standin::MBDuel::between(cardsOf(second), cardsOf(first)).total(), -chi) << second << " / " << first;
  }
  EXPECT_EQ(MBVerdict::of(standin::arrangeForBot(cardsOf(kInvalid))).status, MBVerdict::Status::Rows);
}

// Row amounts follow the compared list and the rest the list of everyone, however long the lists run.
TEST(MauBinhResult, ReadsEachPlayersLinesFromTheirOwnPlaces) {
  constexpr int kCrowd = 20'000;
  QStringList everyone, compared, aces;
  for (int id = 1; id <= kCrowd; ++id) {
    everyone << QString::number(id);
    compared.prepend(QString::number(id));
    aces << QString::number(id % 7);
  }
  const QString crowd = everyone.join('$');
  const auto result = MBResultInfo::parse(
      QString("%1##%1#5#%2#%3#%3#%3#%4#%1###").arg(crowd, compared.join('$'), compared.join('$'), aces.join('$')));
  ASSERT_THAT(result.players, testing::SizeIs(kCrowd));
  const MBResultInfo::Player& last = result.players.back();
  EXPECT_EQ(last.rowChi[0], kCrowd);
  EXPECT_EQ(last.aceChi, kCrowd % 7);
  EXPECT_TRUE(last.failed && last.died && last.compared && !last.wonOutright);
  EXPECT_TRUE(result.players[4].wonOutright);
  EXPECT_EQ(result.players[0].rowChi[2], 1);

  const auto doubled = MBResultInfo::parse("3$3#####1$2#4$5#6$7#1$1##0$0#-9$9#10$x");
  EXPECT_EQ(doubled.players[0].rowChi, (std::array<Money, kMBRows>{0, 0, 0}));
  EXPECT_EQ(doubled.players[1].change, 9);
  EXPECT_EQ(doubled.players[1].balance, std::nullopt);
}

using MauBinhRoomUnseated = ScreenTest;

TEST_F(MauBinhRoomUnseated, LeavesBeforeTheRoomInformation) {
  server.join({.id = 40, .isGame = true});
  gameHelper().currentGid = GAMEID::MauBinh;
  open(GameScene::MBScene);
  push(GamePacket("5").Put("gid", GAMEID::MauBinh));
  waitForScene("WaitingRoom");
}

// The player sits in the server's third seat, with Lan after and Bình opposite.
class MauBinhRoom : public ScreenTest {
 protected:
  static constexpr auto kSeats = "3#binh#Bình#2000#b#0#0#4#-1$$1#me#Minh#5000000#m#0#0#1#-1$2#lan#Lan#9000#a#0#0#2#-1";

  // What comes before the room information.
  explicit MauBinhRoom(const QString& seats = kSeats, Money bet = 1000, const std::vector<GamePacket>& before = {}) {
    server.join({.id = 40, .isGame = true});
    gameHelper().currentGid = GAMEID::MauBinh;
    open(GameScene::MBScene);
    for (const GamePacket& packet : before) push(packet);
    push(GamePacket("10").Put("bm", bet).Put("ui", seats));
  }

  void deal(const Cards& cards = cardsOf(kStrong)) {
    push(GamePacket("8").Put("cl", cards));
    waitFor("board");
  }
  // The player beats Lan; Bình is not in the result.
  void finish() {
    const QString hands = joinInts(cardsOf(kStrong), ',') + '$' + joinInts(cardsOf(kWeak), ',');
    push(
        GamePacket("15").Put("grs", QString("1$2#" + hands + "###1$2#1$-1#1$-1##1$-1#2#7$-7#7000$-7000#5007000$2000")));
  }
  Point big(int place) { return look("big" + QString::number(place)).worldPosition(); }
};

TEST_F(MauBinhRoom, OnlyADropOnAnotherCardSwapsAndTheEchoHasTheLastWord) {
  deal();
  const Point home = big(0);
  drag(home, {700, 0});
  advance(0.5);
  EXPECT_EQ(big(0), home);
  EXPECT_THAT(server.requestsOf("106"), testing::IsEmpty());

  press(home);
  moveTo(big(1));
  moveTo(big(7));
  release();
  EXPECT_EQ(lastSent(), GamePacket("106").Put("c1", 0).Put("c2", 7));
  EXPECT_EQ(look("big7").get("cardId").toInt(), cardOf("Ks"));
  EXPECT_FALSE(look("big7").get("dimmed").toBool());
  push(GamePacket("8").Put("cl", cardsOf(kStrong)));
  advance(2);
  EXPECT_EQ(look("big7").get("cardId").toInt(), cardOf("Ks")) << "a repeated start undoes no swap";

  push(GamePacket("106").Put("cl", "1,x,99"));
  EXPECT_EQ(textOf("board/type0"), "Cù lũ");
  push(GamePacket("106").Put("cl", joinInts(cardsOf(kInvalid), ',')));
  EXPECT_TRUE(sees("board/fail"));
  tap("sortFinish");
  EXPECT_EQ(lastSent(), GamePacket("107"));
}

TEST_F(MauBinhRoom, TheTimerTicksTenTimes) {
  deal();
  EXPECT_EQ(textOf("seconds"), "60");
  advance(62);
  EXPECT_EQ(std::ranges::count(sounds.played, "Sounds/Common/CountDown"), 10);
  EXPECT_FALSE(sees("arrangeTimer"));
}

TEST_F(MauBinhRoom, ANewDealSettlesTheResultThatItCutsShort) {
  deal();
  finish();
  advance(6);
  EXPECT_EQ(textOf("seat1/box1/amount"), "-1.000");
  EXPECT_EQ(myInfo().CHIP(), kChips);
  deal();
  EXPECT_EQ(myInfo().CHIP(), kChips + 7000);
  advance(30);
  EXPECT_TRUE(sees("board"));
  EXPECT_TRUE(sees("seat1/hand"));
  EXPECT_FALSE(sees("summary"));
}

TEST_F(MauBinhRoom, ALeaversBalanceNeverReachesTheNextOccupantAndKicksWaitForTheEnd) {
  deal();
  finish();
  push(GamePacket("46").Put("ul", std::vector{3}));
  push(GamePacket("46").Put("ul", std::vector{1}));
  push(GamePacket("110").Put("uid", 2));
  EXPECT_TRUE(seesText("Lan"));
  push(GamePacket("6").Put("ui", "4#tu#Tư#100#t#0#1#-1").Put("ps", 3));
  advance(24);
  EXPECT_EQ(textOf("seat1/chips"), "100");
  EXPECT_TRUE(seesText("Bình"));
  advance(2);
  EXPECT_FALSE(seesText("Bình"));
  EXPECT_TRUE(seesText("Không đủ tiền chơi ván tiếp theo"));
}

// A room information that comes while a result is on show leaves its end as it would be: the hands go, and the kicked
// and those who left give up their seats.
TEST_F(MauBinhRoom, RoomInformationDuringAResultLetsItEndAsEver) {
  deal();
  finish();
  push(GamePacket("10").Put("bm", Money{1000}).Put("ui", kSeats));
  push(GamePacket("46").Put("ul", std::vector{3}));
  push(GamePacket("110").Put("uid", 2));
  push(GamePacket("CountDownAtStartGame").Put("SecondsUntilStartGame", 40));
  advance(6);
  EXPECT_TRUE(seesText("Lan") && seesText("Bình")) << "the result is still on show";
  EXPECT_FALSE(sees("tableState"));
  EXPECT_FALSE(sees("countdown"));
  advance(30);
  EXPECT_FALSE(seesText("Lan") || seesText("Bình"));
  EXPECT_FALSE(sees("hand") || sees("summary"));
  EXPECT_TRUE(seesText("Chờ bắt đầu ván mới"));
}

// Whatever comes before the room information is dropped, a kick too: it is not kept for the first result's end.
class MauBinhRoomKickedEarly : public MauBinhRoom {
 protected:
  MauBinhRoomKickedEarly() : MauBinhRoom(kSeats, 1000, {GamePacket("46").Put("ul", std::vector{2, 1})}) {}
};

TEST_F(MauBinhRoomKickedEarly, TheKickIsDropped) {
  deal();
  finish();
  advance(36);
  EXPECT_TRUE(seesText("Chờ bắt đầu ván mới"));
  EXPECT_TRUE(seesText("Lan"));
  EXPECT_FALSE(seesText("Không đủ tiền chơi ván tiếp theo"));
}

// Handing in and reopening show whenever they come, between rounds too.
TEST_F(MauBinhRoom, HandingInAndReopeningShowOutsideARound) {
  deal();
  finish();
  advance(31);
  ASSERT_TRUE(seesText("Chờ bắt đầu ván mới"));
  push(GamePacket("107").Put("uid", 2));
  EXPECT_TRUE(sees("seat1/sorted"));
  push(GamePacket("108").Put("uid", 2));
  EXPECT_TRUE(sees("seat1/sorting"));
  push(GamePacket("108").Put("uid", 1));
  EXPECT_TRUE(sees("board"));
  push(GamePacket("107").Put("uid", 1));
  EXPECT_FALSE(sees("board"));
  EXPECT_TRUE(sees("sortAgain"));
}

TEST_F(MauBinhRoom, MalformedRepliesChangeNoBalance) {
  deal({-4, 52, 7});
  EXPECT_FALSE(sees("type0"));
  for (const char* result : {"", "1$9#1,2$#9#1#1$9$x#x", "1############x"}) {
    push(GamePacket("15").Put("grs", result));
    advance(31);
    EXPECT_TRUE(seesText("Chờ bắt đầu ván mới")) << result;
  }
  EXPECT_EQ(myInfo().CHIP(), kChips);
}

// Every seat taken by a long name, at a high stake: Lan on the right, Bình at the top, Tư on the left.
class MauBinhFullTable : public MauBinhRoom {
 protected:
  MauBinhFullTable()
      : MauBinhRoom(
            "3#binh#Nguyễn Thị Thanh Bình#2000000000#b#0#0#4#-1$4#tu#Trần Văn Tư Hoàng Long#999999999999#t#0#0#"
            "3#-1$1#me#Lê Hoàng Minh Châu#5000000#m#0#0#1#-1$2#lan#Phạm Ngọc Lan Hương#9000000000#a#0#0#2#-1",
            Money{100'000'000}) {}

  // What a seat shows of its own hand: row types, which may lie on its cards, and ribbons and marks, which may not;
  // none lies on anything else.
  static inline const QStringList kOnTheHand{"type0", "type1", "type2", "win", "fail", "die", "sorting", "sorted"};
  // The amounts of a result, which lie beside the hands.
  static inline const QStringList kAmounts{"box0", "box1", "box2", "summary"};

  void expectEverythingReadable() const {
    expectReadable(kReadAtEveryTable + kAmounts,
                   kTableFixtures + kOnTheHand + numbered("small", kMBCards) + numbered("big", kMBCards));
    expectReadable(
        kOnTheHand + QStringList{"arrangeTimer", "sortFinish", "sortAgain", "tableState", "countdown", "start"},
        kTableFixtures + kAmounts);
    // Unlike a row's type, these say something of the whole hand or of its player: they hide none of its cards. (The
    // board lies over the side hands; that is how it hides none of them.)
    QStringList seatMarks;
    for (int seat = 0; seat < 4; ++seat) {
      for (const char* mark : {"win", "fail", "die", "sorting", "sorted"})
        seatMarks << QString("seat%1/%2").arg(seat).arg(mark);
    }
    expectReadable(seatMarks, numbered("small", kMBCards));
    expectReadable({"board/win", "board/fail"}, numbered("big", kMBCards));
  }
};

// While the player arranges, everyone's progress stays in sight around the board, and the board's own parts lie
// clear of each other.
TEST_F(MauBinhFullTable, WhoIsStillArrangingShowsBesideTheBoard) {
  deal();
  push(GamePacket("107").Put("uid", 4));
  for (const char* mark : {"seat1/sorting", "seat2/sorting", "seat3/sorted"}) EXPECT_TRUE(sees(mark)) << mark;
  expectEverythingReadable();
  expectReadable({"sorting", "sorted"}, {"board"});
  snapshot("maubinh/arranging");
  push(GamePacket("107").Put("uid", 3));
  push(GamePacket("106").Put("cl", joinInts(cardsOf(kInvalid), ',')));
  for (const char* mark : {"seat2/sorted", "board/fail"}) EXPECT_TRUE(sees(mark)) << mark;
  expectEverythingReadable();
  expectReadable({"sorting", "sorted"}, {"board"});
  snapshot("maubinh/arranging-misarranged");
  tap("sortFinish");
  push(GamePacket("107").Put("uid", 1));
  EXPECT_TRUE(sees("sortAgain"));
  expectEverythingReadable();
}

// Through every phase of a result at a full table (an instant win on the left, a misarranged hand at the top, a
// sweep on the right), every amount lies beside its own hand and covers no card, mark or seat.
TEST_F(MauBinhFullTable, EveryPhaseOfAResultStaysReadable) {
  deal();
  const QString hands = QStringList{joinInts(cardsOf(kStrong), ','), joinInts(cardsOf(kWeak), ','),
                                    joinInts(cardsOf(kInvalid), ','), joinInts(cardsOf(kDragon), ',')}
                            .join('$');
  push(GamePacket("15").Put("grs", "1$2$3$4#" + hands +
                                       "#3#4#1$2$3#4$-2$-2#4$-2$-2#2$-1$-1#1$0$-1$0#2#9$-5$-16$12#"
                                       "900000000$-500000000$-1600000000$1200000000#"
                                       "5900000000$8500000000$400000000$1000001199999"));
  for (int step = 0; step < 60; ++step) {
    SCOPED_TRACE(QString("%1 s into the result").arg(step * 0.5).toStdString());
    expectEverythingReadable();
    if (step == 11) snapshot("maubinh/result-row1");
    if (step == 51) snapshot("maubinh/result-total");
    advance(0.5);
  }
  // The table then waits for the next game.
  EXPECT_TRUE(sees("countdown") && sees("tableState"));
  expectEverythingReadable();
}

// Every seat's summary lies just under its own hand, so that the player's own reads as the top seat's does.
TEST_F(MauBinhFullTable, EachSummaryLiesUnderItsOwnHand) {
  deal();
  const QString hands = QStringList(4, joinInts(cardsOf(kStrong), ',')).join('$');
  push(
      GamePacket("15").Put("grs", "1$2$3$4#" + hands + "###1$2$3$4#0$0$0$0#0$0$0$0#0$0$0$0#0$0$0$0##0$0$0$0#0$0$0$0#"));
  advance(16);
  const auto placeOf = [this](const QString& path) {
    const QQuickItem* item = look(path).item();
    return item->mapRectToScene(item->boundingRect());
  };
  for (int seat = 0; seat < 4; ++seat) {
    const QString prefix = QString("seat%1/").arg(seat);
    const QRectF hand = placeOf(prefix + "hand"), summary = placeOf(prefix + "summary");
    EXPECT_GE(summary.top(), hand.bottom()) << prefix.toStdString();
    EXPECT_LE(summary.top(), hand.bottom() + 16) << prefix.toStdString();
    EXPECT_TRUE(hand.contains(QPointF(summary.center().x(), hand.center().y()))) << prefix.toStdString();
  }
}

}  // namespace
}  // namespace veska
