#include <QQuickItem>

#include "core/net/Messages.h"
#include "core/text/Utilities.h"
#include "engine/Markup.h"
#include "support/ScreenTest.h"
#include "support/TableLayout.h"

namespace veska {
namespace {

using testing::ElementsAre, testing::SizeIs;

int picturesOf(const QQuickItem* item, const QString& source) {
  int found = item->property("source").toString() == source ? 1 : 0;
  for (const QQuickItem* child : item->childItems()) found += picturesOf(child, source);
  return found;
}

class HorseScreen : public ScreenTest {
 protected:
  HorseScreen() {
    server.join({.id = 40, .name = "horses", .isGame = true});
    open(GameScene::DuaNguaScence);
  }

  static GamePacket withBoard(const char* command, int ratio, Money timebet = 30'000) {
    ParamArray board;
    for (const char* slot : {"1-2", "3-4", "7-9"}) board.Add(ParamObject().Put("slot", slot).Put("ratio", ratio));
    return GamePacket(command).Put("board_bet", board).Put("timebet", timebet);
  }
  static GamePacket stake(const char* slot, Money chips) {
    return GamePacket("112").Put("slot", slot).Put("bm", chips).Put("ratio", 5);
  }
  static GamePacket race(std::vector<int> order) { return GamePacket("211").Put("horsewin", order); }
};

TEST_F(HorseScreen, OnlyThePlayersOwnStakesCostAndCount) {
  push(withBoard("10", 5));
  tap("slot1-2");
  EXPECT_EQ(lastSent(), GamePacket("112").Put("slot", "1-2").Put("bm", Money{10'000}));
  push(stake("1-2", 10'000).Put("uname", myInfo().NAME));
  push(stake("1-2", 500'000).Put("uname", "someone else"));
  push(stake("1-2", 50'000).Put("uname", myInfo().NAME));
  push(stake("7-9", 10'000).Put("uname", myInfo().NAME));
  push(stake("1-2", -10'000).Put("uname", myInfo().NAME));
  push(stake("3-4", 0).Put("uname", myInfo().NAME));
  EXPECT_EQ(textOf("slot1-2/staked"), "560K");
  EXPECT_EQ(textOf("moneyBet"), "60K");
  EXPECT_EQ(myInfo().CHIP(), kChips - 60'000);
  push(race({1, 2}));
  EXPECT_THAT(textsOf("entry"),
              ElementsAre(styledTextOf("1-2\n<color=#ff0000ff>x5</color>\n<color=#ffa500ff>60K</color>"),
                          styledTextOf("3-4\n<color=#ff0000ff>x5</color>\n<color=#ffa500ff>0K</color>")))
      << "a stake of nothing is a stake";
}

// Entering shows the server's balance but takes the stakes from the player's own, which only a race settles; stakes
// brought back show the player's own balance.
TEST_F(HorseScreen, EnteringShowsTheServersBalanceAndBringsBackTheStakes) {
  push(withBoard("10", 5).Put("chip", Money{3'000'000}));
  EXPECT_EQ(textOf("chips"), "3M");
  EXPECT_EQ(myInfo().CHIP(), kChips);
  push(withBoard("10", 5)
           .Put("chip", Money{3'000'000})
           .Put("myBets", ParamObject().Put("1-2", Money{10'000}).Put("3-4", Money{20'000})));
  EXPECT_EQ(textOf("chips"), "5M");
  EXPECT_EQ(textOf("moneyBet"), "30000");
  push(stake("3-4", 10'000).Put("uname", myInfo().NAME));
  EXPECT_EQ(myInfo().CHIP(), kChips - 10'000);
  EXPECT_EQ(textOf("chips"), "4,99M");
  EXPECT_EQ(textOf("moneyBet"), "40K");
}

// The race is hidden when the room opens: its horses are made when it first shows, and its finish line when that
// comes in sight.
TEST_F(HorseScreen, TheRaceIsMadeWhenItFirstShows) {
  const QQuickItem* track = stage().sceneLayer().part("race").item();
  EXPECT_EQ(picturesOf(track, "Horses/leg"), 0);
  push(withBoard("10", 5));
  push(race({3, 5, 1, 2, 4, 6}));
  EXPECT_EQ(picturesOf(track, "Horses/leg"), 6 * 4);
}

// A stake of the largest amount, on top of another, leaves the totals at that amount instead of wrapping round.
TEST_F(HorseScreen, AnExtremeStakeKeepsTheTotalsAtTheLargestAmount) {
  push(withBoard("10", 5));
  push(stake("1-2", 121'000));
  push(stake("1-2", std::numeric_limits<Money>::max()));
  const QString largest = Utilities::GetStringMoneyByLongBigSmall(std::numeric_limits<Money>::max());
  EXPECT_EQ(textOf("slot1-2/staked"), largest);
  EXPECT_EQ(textOf("moneyBet"), largest);

  const auto atMost = std::numeric_limits<Money>::max();
  push(withBoard("10", 5).Put("myBets", ParamObject().Put("1-2", atMost).Put("3-4", atMost)));
  EXPECT_EQ(textOf("moneyBet"), QString::number(atMost));
}

TEST_F(HorseScreen, BettingClosesThreeSecondsEarlyAndNoLateTickCoversTheStart) {
  push(withBoard("10", 5, 4000));
  EXPECT_EQ(textOf("timeBet"), "00:01");
  advance(1.2);
  EXPECT_EQ(textOf("timeBet"), "00:00");
  EXPECT_EQ(textOf("status/text"), "HẾT THỜI GIAN NHẬN CƯỢC...");
  const QStringList crowd = textsOf("crowd");
  advance(1.2);
  EXPECT_EQ(textsOf("crowd"), crowd);
  push(race({3, 5, 1, 2, 4, 6}));
  advance(2);
  EXPECT_EQ(textOf("status/text"), "READY");
}

// The times come as longs of milliseconds; one beyond a count of seconds must not wrap round into a short wait.
TEST_F(HorseScreen, ATimeTooLongToCountIsNotWrappedIntoAShortOne) {
  constexpr Money kWrapsToTenSeconds = (Money{1} << 32) + 10'000;
  push(withBoard("10", 5, kWrapsToTenSeconds));
  advance(8);
  EXPECT_NE(textOf("timeBet"), "00:00");
  EXPECT_FALSE(sees("status")) << "no closing notice";

  push(withBoard("10", 5).Put("isrun", true).Put("timeremain", kWrapsToTenSeconds));
  advance(11);
  EXPECT_TRUE(sees("nextTurn"));
  EXPECT_NE(textOf("nextTurnTime"), "00:01");
}

TEST_F(HorseScreen, AResultListsKnownSlotsAtTheRatiosOfItsOwnRace) {
  push(withBoard("10", 5));
  push(race({4, 3, 1, 2, 5, 6}));
  ParamArray result;
  for (const char* slot : {"3-4", "8-8"}) {
    result.Add(ParamObject().Put("slot", slot).Put("chip", Money{20'000}).Put("chipwin", Money{100'000}));
  }
  push(withBoard("212", 9).Put("result", result).Put("chip", Money{777}).Put("ratio", 5));
  EXPECT_EQ(textOf("result/heading"), "3-4  x5");
  EXPECT_THAT(textsOf("result/ratio"), ElementsAre("x5"));
  EXPECT_EQ(textOf("slot3-4/ratio"), "x9");
  EXPECT_EQ(myInfo().CHIP(), 777);
  // Gold flies from the winning row to the balance.
  const Point winningRow = look("result/highlight").worldPosition();
  const Point balance = look("chips").worldPosition();
  frame();
  const Point gold = look("gold").worldPosition();
  const auto length = [](Point vector) { return std::hypot(vector.x(), vector.y()); };
  EXPECT_NEAR(length(gold - winningRow) + length(balance - gold), length(balance - winningRow), 1) << "on its way";
  advance(0.7);
  EXPECT_FALSE(sees("gold"));

  push(race({1, 2, 3, 4, 5, 6}));
  push(withBoard("212", 9).Put("chip", Money{1}));
  EXPECT_TRUE(sees("result/noBet"));
  EXPECT_FALSE(sees("result/slot"));
  EXPECT_EQ(myInfo().CHIP(), 777);
  advance(25);
  EXPECT_FALSE(sees("status"));
}

TEST_F(HorseScreen, UnreadableRepliesStartNoRaceAndCostNothing) {
  push(withBoard("10", 5)
           .Put("slot_win_history", QStringList{"1-2", "3-4"})
           .Put("slot_win_ratio_history", std::vector{8}));
  EXPECT_EQ(textsOf("winner").join(""), styledTextOf("1-2<color=red>  x8</color>"));
  for (const GamePacket& reply :
       {race({}), race({1}), race({1, 7}), race({2, 2}), GamePacket("211").Put("horsewin", 1)}) {
    push(reply);
    EXPECT_FALSE(sees("race"));
  }
  push(GamePacket("212").Put("result", ParamArray()));
  EXPECT_EQ(myInfo().CHIP(), kChips);
}

// Every slot of the board at a ratio of three digits, staked by others and by a player of the largest balance and a
// name too long for its place, with a full history of winners.
class HorseFullBoard : public HorseScreen {
 protected:
  static constexpr Money kLargest = 999'999'999'999;
  static inline const QStringList kSlots{"1-2", "1-3", "1-4", "1-5", "1-6", "2-3", "2-4", "2-5",
                                         "2-6", "3-4", "3-5", "3-6", "4-5", "4-6", "5-6"};

  // A board from the room information or a race's end.
  static GamePacket fullBoard(const char* command) {
    ParamArray board;
    ParamObject stakes;
    for (const QString& slot : kSlots) {
      board.Add(ParamObject().Put("slot", slot).Put("ratio", 125));
      stakes.Put(slot, kLargest);
    }
    QStringList winners;
    std::vector<int> ratios;
    for (int race = 0; race < 8; ++race) {
      winners << kSlots[race];
      ratios.push_back(125);
    }
    return GamePacket(command)
        .Put("board_bet", board)
        .Put("uBets", stakes)
        .Put("timebet", Money{30'000})
        .Put("slot_win_history", winners)
        .Put("slot_win_ratio_history", ratios);
  }
  void fillBoard() {
    myInfo().NAME = "Nguyễn Thị Phương Thảo Hoàng";
    myInfo().setCHIP(kLargest);
    push(fullBoard("10").Put("uname", myInfo().NAME).Put("chip", kLargest));
    for (const QString& slot : kSlots) {
      push(GamePacket("112")
               .Put("slot", slot)
               .Put("bm", Money{611'610'000})
               .Put("ratio", 125)
               .Put("uname", myInfo().NAME));
    }
    advance(6);
  }
  void expectReadable(const QStringList& read, const QStringList& besides = {}) {
    // A long name elides by design, so it is kept clear of the rest but not read whole.
    SceneTest::expectReadable(kReadAtEveryTable + QStringList{"chips", "moneyBet", "moneyWin", "title"} + read,
                              QStringList{"name", "leave", "avatar", "worldChat"} + besides);
  }
};

// The board, the race with the player's stakes beside it, and the result with a row for every slot: nothing that a
// player reads lies over another, over a control or off the screen.
TEST_F(HorseFullBoard, BoardRaceAndResultStayReadable) {
  fillBoard();
  const QStringList board{"timeBet", "ratio", "crowd", "staked", "winner"};
  expectReadable(board, {"openHistory", "stakes", "coin"});
  snapshot("dice/horses-full-board");

  push(race({5, 6, 1, 2, 3, 4}));
  for (int step = 0; step < 8; ++step) {
    SCOPED_TRACE(QString("%1 s into the race").arg(step).toStdString());
    expectReadable({"status/text", "runningBets/rows/entry"}, numbered("horse", 7));
    if (step == 5) snapshot("dice/horses-full-race");
    advance(1);
  }

  ParamArray result;
  for (const QString& slot : kSlots) {
    result.Add(ParamObject().Put("slot", slot).Put("chip", Money{611'610'000}).Put("chipwin", kLargest));
  }
  push(fullBoard("212").Put("result", result).Put("chip", kLargest).Put("ratio", 125));
  ASSERT_TRUE(sees("result"));
  SceneTest::expectReadable({"result/heading", "result/slot", "result/ratio", "result/bet", "result/won"},
                            {"result/close"});
  snapshot("dice/horses-full-result");

  // The history at its fullest: the largest ratio and amounts on every slot.
  tap("result/close");
  tap("openHistory");
  ParamArray history;
  for (const QString& slot : kSlots) {
    history.Add(ParamObject().Put("slot", slot).Put("ratio", 999).Put("chip", kLargest).Put("chipwin", kLargest));
  }
  push(GamePacket("213")
           .Put("horsewin", std::vector{5, 6, 1, 2, 3, 4})
           .Put("horsewinratio", 999)
           .Put("history", history));
  ASSERT_TRUE(sees("history"));
  snapshot("dice/horses-full-history");
  // Every slot has its row, read as the list scrolls.
  const List rows = look("history/rows");
  QSet<QString> slots;
  do {
    for (const QString& slot : textsOf("history/rows/slot")) slots.insert(slot);
    SceneTest::expectReadable({"history/heading", "history/slot", "history/ratio", "history/bet", "history/won"},
                              {"history/close"});
  } while (rows.scrollTowardsEnd(300));
  EXPECT_EQ(static_cast<std::size_t>(slots.size()), kSlots.size());
}

TEST_F(HorseScreen, ALostConnectionLeadsToTheLogin) {
  deliver(Tag::GameController, ConnectionLost{});
  tap("alert/message/ok");
  waitForScene("LoginScene");
}

}  // namespace
}  // namespace veska
