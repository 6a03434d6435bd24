#include "core/net/Messages.h"
#include "core/net/SFS.h"
#include "core/text/Utilities.h"
#include "core/ui/ChatButton.h"
#include "core/ui/SoundManager.h"
#include "minigames/baucua/BauCuaRules.h"
#include "minigames/taixiu/TaiXiuRules.h"
#include "support/ScreenTest.h"
#include "support/TableLayout.h"

namespace veska {
namespace {

using testing::ElementsAre, testing::IsEmpty, testing::SizeIs, testing::UnorderedElementsAre;

class DiceRoomTest : public ScreenTest {
 protected:
  static constexpr int kWindowStart = 17;

  DiceRoomTest() { server.join({.id = 40, .name = "dice", .isGame = true}); }

  void enter(GameScene scene, int serverTime = kWindowStart) {
    open(scene);
    describe(serverTime);
  }
  void describe(int serverTime, const QString& stakes = "") {
    push(GamePacket("10").Put("chip", kChips).Put("bd", stakes).Put("ct", serverTime));
  }
  void endRound(const QString& dice, const QString& result) {
    push(GamePacket("15").Put("dr", dice).Put("gr", result));
  }
  bool takesBets() {
    server.forgetSent();
    tap("place1");
    return !server.requestsOf("112").empty();
  }
};

TEST_F(DiceRoomTest, TheServersTimeDecidesWhetherThePlayerWaitsBetsOrWatches) {
  for (const auto& [serverTime, wait] : {std::pair{0, 8}, {1, 9}, {18, 1}, {20, 3}, {42, 25}}) {
    enter(GameScene::TaiXiuScene, serverTime);
    EXPECT_EQ(textOf("notice/text"), QString("Vui lòng chờ %1 giây").arg(wait));
    endRound("1_2_3", "1:10000:20000#20000#1");
    advance(wait - 0.5);
    EXPECT_FALSE(takesBets());
    EXPECT_EQ(myInfo().CHIP(), kChips) << "a result during the wait is dropped";
    advance(1.6);
    EXPECT_EQ(textOf("timer"), "14");
    EXPECT_TRUE(takesBets());
  }
  for (const int serverTime : {2, -5, std::numeric_limits<int>::min()}) {
    enter(GameScene::TaiXiuScene, serverTime);
    advance(2);
    EXPECT_TRUE(sees("shade"));
    EXPECT_FALSE(sees("clock"));
    EXPECT_FALSE(takesBets());
  }
}

// Once the player is out of the table, as a quick way back can be before the room has opened, a late notice asks
// nothing: the request would reach a chat room.
TEST_F(DiceRoomTest, OutOfTheTableNothingIsAskedOfTheRoom) {
  server.join({.id = 41, .name = SFS::chatRoomName});
  server.join({.id = 40, .name = "dice", .isGame = true});
  for (const GameScene scene : {GameScene::TaiXiuScene, GameScene::BauCuaScene}) {
    enter(scene);
    server.userLeaves(40, server.ownUser.id);
    server.forgetSent();
    server.push(GamePacket("7"), 41);
    advance(1);
    EXPECT_THAT(server.requestsOf("10"), IsEmpty()) << static_cast<int>(scene);
    server.join({.id = 40, .name = "dice", .isGame = true});
  }
}

TEST_F(DiceRoomTest, TheBettingWindowClosesOnTimeInAWindow) {
  useWindowFrames();
  for (const GameScene scene : {GameScene::TaiXiuScene, GameScene::BauCuaScene}) {
    enter(scene);
    const Seconds begun = Clock::now();
    ASSERT_TRUE(eventually([this] { return sees("shade"); }));
    EXPECT_NEAR(Clock::now() - begun, 15, kLongestWindowFrame) << static_cast<int>(scene);
  }
}

TEST_F(DiceRoomTest, BettingReopensOnTimeAfterAnEmptyOrUnreadableResult) {
  const std::pair<const char*, const char*> results[]{
      {"1_2_3", ""}, {"1_2", ""}, {"1_2_9", "1:10000:0#0#7"}, {"1_2_3", "1:10000:0#x#7"}, {"1_2_3", "1:10000:0"}};
  for (const auto& [scene, pause] : {std::pair{GameScene::TaiXiuScene, 8}, {GameScene::BauCuaScene, 11}}) {
    for (const auto& [dice, result] : results) {
      SCOPED_TRACE(testing::Message() << dice << " " << result);
      enter(scene);
      tap("place2");
      server.forgetSent();
      endRound(dice, result);
      EXPECT_THAT(server.requestsOf("122"), SizeIs(1)) << "the stake's fate is asked for";
      advance(pause - 0.3);
      EXPECT_FALSE(takesBets());
      advance(0.5);
      EXPECT_FALSE(sees("shade"));
      EXPECT_EQ(myInfo().CHIP(), kChips - 10'000);
      EXPECT_TRUE(takesBets());
      EXPECT_EQ(textOf("betted"), "10K") << "nothing is left of the last round's stake";
    }
  }
}

// Whatever clock a room information brings, the round being shown plays out: dice, lights and pay. The next window
// then runs by the information's time, counted on from its coming: "" where that window has closed by then.
TEST_F(DiceRoomTest, RoomInformationLetsTheRoundEndPlayOutAndKeepsItsTime) {
  struct Case {
    GameScene scene;
    double reveal, pause;  // from the result: the lights, and the usual opening of the next window
    int serverTime;
    double comesAt;
    const char* timerAfterOpening;  // 2.4 s after the usual opening
  };
  for (const auto& [scene, reveal, pause, serverTime, comesAt, timer] : {
           Case{GameScene::TaiXiuScene, 2, 8, kWindowStart, 1, "6"},
           {GameScene::TaiXiuScene, 2, 8, 5, 1, ""},
           {GameScene::TaiXiuScene, 2, 8, 0, 1, "14"},
           {GameScene::TaiXiuScene, 2, 8, kWindowStart, 7.6, "13"},
           {GameScene::BauCuaScene, 5, 11, kWindowStart, 1, "3"},
           {GameScene::BauCuaScene, 5, 11, 5, 1, ""},
           {GameScene::BauCuaScene, 5, 11, 0, 1, "11"},
           {GameScene::BauCuaScene, 5, 11, kWindowStart, 10.6, "13"},
       }) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(scene) << " " << serverTime << " at " << comesAt);
    enter(scene);
    endRound("1_2_3", "");
    double now = 0;
    const auto until = [&, serverTime = serverTime, comesAt = comesAt](double then) {
      if (now < comesAt && comesAt <= then) {
        advance(comesAt - now);
        describe(serverTime);
        now = comesAt;
      }
      advance(then - now);
      now = then;
    };
    until(reveal + 0.2);
    EXPECT_TRUE(sees("place1/highlight"));
    until(pause - 0.1);
    EXPECT_TRUE(sees("place1/highlight")) << "the lights last until the round end is over";
    EXPECT_FALSE(takesBets());
    until(pause + 2.4);
    if (QString(timer).isEmpty()) {
      EXPECT_FALSE(takesBets());
      EXPECT_TRUE(sees("shade"));
      EXPECT_FALSE(sees("clock"));
    } else {
      EXPECT_TRUE(takesBets());
      EXPECT_TRUE(sees("clock"));
      EXPECT_EQ(textOf("timer"), timer);
    }
  }
  enter(GameScene::BauCuaScene);
  tap("place1");
  endRound("1_1_3", "1:10000:30000#30000#5020000");
  advance(1);
  describe(kWindowStart);
  advance(9);
  EXPECT_EQ(textOf("winMoney"), "30K") << "the pay is shown";
  EXPECT_EQ(myInfo().CHIP(), kChips) << "the newer balance holds";
}

TEST_F(DiceRoomTest, AResultIsShownEvenWhileABetIsBeingRefused) {
  enter(GameScene::BauCuaScene);
  tap("place42");
  EXPECT_EQ(lastSent(), GamePacket("112").Put("i", "4:2").Put("bm", Money{10'000}));
  tap("stake10M");
  EXPECT_FALSE(takesBets());
  EXPECT_EQ(textOf("notice/text"), "Bạn không đủ tiền để đặt.");
  endRound("4_2_2", "9:1:1$4:2:10000:60000$2:4:1:1#60000#5050000");
  advance(11.5);
  EXPECT_EQ(myInfo().CHIP(), 5'050'000);
  EXPECT_TRUE(sees("place42/highlight")) << "the lights last through the next window";
  tap("openHistory");
  EXPECT_THAT(textsOf("history/rows/type"), ElementsAre("NAI:TÔM"));
}

TEST_F(DiceRoomTest, TheSoundComparesThePayWithTheStake) {
  for (const auto& [paid, wins, losses] : {std::tuple{20'000, 1, 0}, {10'000, 0, 0}, {0, 0, 1}}) {
    enter(GameScene::TaiXiuScene);
    tap("place0");
    sounds.played.clear();
    server.forgetSent();
    endRound("6_4_1", QString("0:10000:%1#%1#5000000").arg(paid));
    advance(3);
    EXPECT_EQ(sounds.played.count(SoundManager::WIN), wins) << paid;
    EXPECT_EQ(sounds.played.count(SoundManager::LOSE), losses) << paid;
    EXPECT_THAT(server.requestsOf("122"), IsEmpty()) << "a settled round brings its balance";
  }
}

TEST_F(DiceRoomTest, TheSettledBalanceSurvivesLeavingButYieldsToANewerOne) {
  enter(GameScene::TaiXiuScene);
  endRound("6_4_1", "0:10000:20000#20000#7000000");
  describe(kWindowStart);
  advance(10);
  EXPECT_EQ(myInfo().CHIP(), kChips);

  endRound("6_4_1", "0:10000:20000#20000#8000000");
  EXPECT_EQ(myInfo().CHIP(), kChips) << "not before the dice have been seen";
  push(GamePacket("110"));
  waitForScene("HomeSceneV2");
  EXPECT_EQ(textOf("header/chips"), "8M");
}

TEST_F(DiceRoomTest, RoomInformationReplacesTheStakesUnlessItIsUnreadable) {
  enter(GameScene::TaiXiuScene);
  tap("place0");
  for (const char* stakes : {"0:15000$17:100000", "0:15000$17:100000", "0:5000$9:5000", "0:"}) {
    describe(kWindowStart, stakes);
    EXPECT_EQ(textOf("betted"), "115K") << stakes;
    EXPECT_THAT(lookAll("chip"), SizeIs(3)) << stakes;
  }
  push(GamePacket("10"));
  EXPECT_EQ(myInfo().CHIP(), kChips);
}

// Stakes at the largest amount, added up, leave the totals at that amount instead of wrapping round.
TEST_F(DiceRoomTest, ExtremeStakesKeepTheTotalsAtTheLargestAmount) {
  constexpr Money kLargest = std::numeric_limits<Money>::max();
  const QString largest = QString::number(kLargest);
  enter(GameScene::TaiXiuScene);
  push(GamePacket("1418").Put("tlbd", "0:" + largest));
  describe(kWindowStart, QString("0:%1$17:%1").arg(largest));
  tap("place0");
  EXPECT_EQ(textOf("betted"), Utilities::GetStringMoneyByLongBigSmall(kLargest));
  EXPECT_EQ(textOf("pile0/stake"), Utilities::GetStringMoneyByLongBigSmall(10'000));
  endRound("6_4_1", QString("0:%1:%1$17:%1:0#0#5000000").arg(largest));
  advance(11.5);
  tap("openHistory");
  EXPECT_EQ(textOf("history/totalBet"), TXUtil::ConvertMoneyToText(kLargest));
  EXPECT_EQ(textOf("history/totalWon"), TXUtil::ConvertMoneyToText(kLargest));
}

// A place's pile of chips is made with its first chip or stake, not with the room.
TEST_F(DiceRoomTest, APlacesPileIsMadeWithItsFirstChip) {
  for (const GameScene scene : {GameScene::TaiXiuScene, GameScene::BauCuaScene}) {
    SCOPED_TRACE(static_cast<int>(scene));
    enter(scene);
    const Node piles = stage().sceneLayer().part("piles");
    EXPECT_THAT(piles.children(), IsEmpty());
    tap("place1");
    advance(1);
    ASSERT_THAT(piles.children(), SizeIs(1));
    EXPECT_THAT(lookAll("pile1/chip"), SizeIs(1));
  }
  // Tài xỉu's room information brings back the stakes that the player had laid before leaving.
  open(GameScene::TaiXiuScene);
  EXPECT_THAT(stage().sceneLayer().part("piles").children(), IsEmpty());
  describe(kWindowStart, "1:10000");
  EXPECT_THAT(stage().sceneLayer().part("piles").children(), SizeIs(1));
  EXPECT_THAT(lookAll("pile1/chip"), SizeIs(1));
}

TEST_F(DiceRoomTest, OnlyWhatOthersHaveAddedFliesIn) {
  enter(GameScene::TaiXiuScene);
  tap("place27");
  EXPECT_EQ(lastSent(), GamePacket("112").Put("i", 27).Put("bm", Money{10'000}));
  for (const char* stakes : {"27:10000$-1:105000", "", "28:10000$0:10000", "27:10000$-1:100000"}) {
    push(GamePacket("1418").Put("tlbd", stakes));
  }
  advance(15.5);
  push(GamePacket("1418").Put("tlbd", "0:500000"));
  advance(3);
  EXPECT_THAT(lookAll("pile-1/chip"), SizeIs(2));
  EXPECT_THAT(lookAll("chip"), SizeIs(3));
  EXPECT_EQ(textOf("betted"), "10K");
}

// The history is made when first opened, and shows the round that ended before that.
TEST_F(DiceRoomTest, TheHistoryIsMadeWhenFirstOpenedWithTheLastRound) {
  enter(GameScene::TaiXiuScene);
  tap("place0");
  endRound("6_4_1", "0:10000:20000#20000#5000000");
  advance(11.5);
  EXPECT_FALSE(stage().sceneLayer().find("history"));
  tap("openHistory");
  EXPECT_EQ(look("history/die0").get("source").toString(), "Dice/face6");
  EXPECT_THAT(textsOf("history/rows/type"), SizeIs(1));
  tap("exit");
  EXPECT_FALSE(sees("history"));
}

// Closing the history, the exit clicks as itself, and in Tài xỉu as the history button too.
TEST_F(DiceRoomTest, TheExitClosesTheHistoryWithItsClicks) {
  for (const auto& [scene, clicks] : {std::pair{GameScene::TaiXiuScene, 2}, {GameScene::BauCuaScene, 1}}) {
    enter(scene);
    tap("openHistory");
    sounds.played.clear();
    server.forgetSent();
    tap("exit");
    EXPECT_FALSE(sees("history"));
    EXPECT_EQ(sounds.played.count(SoundManager::BUTTON_CLICK), clicks) << static_cast<int>(scene);
    EXPECT_THAT(server.requestsOf("110"), IsEmpty());
    tap("openHistory");
    tap("openHistory");
    EXPECT_FALSE(sees("history")) << "the history button closes it too";
  }
}

// A place's light is made when the place is first lit, and the alert when first shown.
TEST_F(DiceRoomTest, TheLightsAndTheAlertAreMadeWhenFirstNeeded) {
  const auto lightMade = [](int type) {
    const Node light = stage().sceneLayer().part(QString("place%1/highlight").arg(type));
    return light.get("item").value<QObject*>() != nullptr;
  };
  enter(GameScene::TaiXiuScene);
  EXPECT_FALSE(lightMade(0));
  EXPECT_FALSE(stage().sceneLayer().find("alert/message"));
  endRound("6_4_1", "");
  advance(11.5);
  EXPECT_TRUE(sees("place0/highlight"));
  EXPECT_FALSE(lightMade(-1));
  deliver(Tag::GameController, ConnectionLost{});
  EXPECT_TRUE(sees("alert/message/ok"));
}

TEST_F(DiceRoomTest, TheHistorySaysWhyItListsNoBets) {
  enter(GameScene::TaiXiuScene);
  tap("openHistory");
  EXPECT_EQ(textOf("history/remark"), "CHƯA XONG VÒNG ĐẦU TIÊN.");
  endRound("4_4_4", "");
  advance(2.2);
  EXPECT_EQ(textOf("history/remark"), "BẠN KHÔNG CHƠI VÒNG NÀY.");
  EXPECT_THAT(server.requestsOf("122"), IsEmpty()) << "nothing was staked";
}

TEST_F(DiceRoomTest, ALostConnectionLeadsToTheLogin) {
  enter(GameScene::BauCuaScene);
  server.cutConnection();
  waitFor("alert/message/ok");
  tap("alert/message/ok");
  waitForScene("LoginScene");
}

// Leaving puts the loading overlay up until the server answers; a connection lost meanwhile must still let the
// player reach the login.
TEST_F(DiceRoomTest, ALostConnectionLeadsToTheLoginEvenWhileLeaving) {
  for (const GameScene scene : {GameScene::TaiXiuScene, GameScene::BauCuaScene}) {
    enter(scene);
    tap("exit");
    deliver(Tag::GameController, ConnectionLost{});
    tap("alert/message/ok");
    waitForScene("LoginScene");
  }
}

// Every place staked with every kind of chip by a player of the largest balance, by the crowd and, at Tài xỉu, by
// other players as high as a stack goes.
class DiceFullTable : public DiceRoomTest {
 protected:
  struct Room {
    GameScene scene;
    std::vector<int> types;
    const char* dice;
    Seconds settled;  // from the result: the dice lie still from then on
    const char* picture;
  };
  static constexpr Money kLargest = 999'999'999'999;
  // The longest stake label that one of each makes: "611,61M".
  static inline const QStringList kStakes{"500M", "100M", "10M", "1M", "500K", "100K", "10K"};
  static inline const std::vector<Room> kRooms{
      {GameScene::TaiXiuScene, TaiXiuRules::betTypes(), "6_4_1", 3.2, "taixiu"},
      {GameScene::BauCuaScene, {BauCuaRules::kBetTypes.begin(), BauCuaRules::kBetTypes.end()}, "1_3_5", 2.2, "baucua"}};

  void stakeEverywhere(const Room& room) {
    open(room.scene);
    myInfo().CHAT_STATUS = 1;
    ChatButton::api().ShowChatButton();
    push(GamePacket("10").Put("chip", kLargest).Put("ct", kWindowStart));
    for (const QString& stake : kStakes) {
      tap("stake" + stake);
      for (const int type : room.types) tap(QString("place%1").arg(type));
    }
    if (room.scene == GameScene::TaiXiuScene) {
      QStringList others;
      for (const int type : room.types) others << QString("%1:%2").arg(type).arg(kLargest);
      push(GamePacket("1418").Put("tlbd", others.join('$')));
    }
  }
  // The player wins the largest amount on every place.
  void endRound(const Room& room) {
    QStringList bets;
    for (const int type : room.types) {
      const QString place = room.scene == GameScene::BauCuaScene && type > 9
                                ? QString("%1:%2").arg(type / 10).arg(type % 10)
                                : QString::number(type);
      bets << QString("%1:611610000:%2").arg(place).arg(kLargest);
    }
    DiceRoomTest::endRound(room.dice, QString("%1#%2#%2").arg(bets.join('$')).arg(kLargest));
  }

  // What the player reads stays clear of one another, of the room's controls and of the dice once they lie still; what
  // lies on a place, its words and its picture, of every chip; a place's stake, of the chips of every other place.
  // The dice roll, and the bowl shakes, over a table where nothing can be staked.
  void expectReadable(const Room& room, bool diceStill = true) {
    const QStringList read{"title",    "timer", "playerName", "playerChips", "betted",
                           "winMoney", "stake", "words",      "notice"},
        dice{"die0", "die1", "die2", "openDish", "coveredDish"};
    SceneTest::expectReadable(kReadAtEveryTable + read, kTableFixtures + QStringList{"openHistory", "stakes"} +
                                                            (diceStill ? dice : QStringList()));
    SceneTest::expectReadable({"words", "emblem"}, {"piles/chip", "piles/crowdChip"});
    for (const int type : room.types) {
      QStringList others;
      for (const int other : room.types) {
        if (other != type) others << QString("pile%1/chip").arg(other) << QString("pile%1/crowdChip").arg(other);
      }
      SceneTest::expectReadable({QString("pile%1/stake").arg(type)}, others);
    }
  }
};

// Through the betting, the throw, the lights and the pay, and at the next window, nothing that a player reads lies
// under a chip, another label or a control.
TEST_F(DiceFullTable, ARoundStaysReadable) {
  for (const Room& room : kRooms) {
    SCOPED_TRACE(room.picture);
    stakeEverywhere(room);
    ASSERT_TRUE(eventually([this] { return textOf("timer") == "1"; }));
    EXPECT_TRUE(sees("crowdChip"));
    expectReadable(room);
    snapshot(QString("dice/%1-full-betting").arg(room.picture));

    ASSERT_TRUE(eventually([this] { return sees("shade"); }));
    advance(1);
    endRound(room);
    for (int step = 0; step < 20; ++step) {
      SCOPED_TRACE(QString("%1 s into the result").arg(step * 0.5).toStdString());
      expectReadable(room, step * 0.5 >= room.settled);
      if (step == 6) snapshot(QString("dice/%1-full-paying").arg(room.picture));
      if (step == 12) snapshot(QString("dice/%1-full-result").arg(room.picture));
      advance(0.5);
    }
    ASSERT_TRUE(eventually([this] { return sees("clock"); }));
    expectReadable(room);

    tap("openHistory");
    snapshot(QString("dice/%1-full-history").arg(room.picture));
    // Every type has its row, read as the list scrolls.
    const List rows = look("history/rows");
    QSet<QString> types;
    do {
      frame();
      for (const QString& type : textsOf("history/rows/type")) types.insert(type);
      SceneTest::expectReadable({"history/rows/type", "history/rows/bet", "history/rows/won", "history/totalBet",
                                 "history/totalWon", "history/title"},
                                {"history/close"});
    } while (rows.scrollTowardsEnd(300));
    EXPECT_EQ(static_cast<std::size_t>(types.size()), room.types.size());
  }
}

// The room's message, a wait before the betting opens, a refused bet or a result that cannot be read, leaves the clock,
// every place and every chip in sight.
TEST_F(DiceFullTable, AMessageHidesNothingAPlayerReads) {
  for (const Room& room : kRooms) {
    SCOPED_TRACE(room.picture);
    enter(room.scene, 0);
    ASSERT_EQ(textOf("notice/text"), "Vui lòng chờ 8 giây");
    expectReadable(room);
    snapshot(QString("dice/%1-waiting").arg(room.picture));

    stakeEverywhere(room);
    ASSERT_TRUE(eventually([this] { return textOf("timer") == "2"; }));
    myInfo().setCHIP(0);
    tap(QString("place%1").arg(room.types.front()));
    ASSERT_EQ(textOf("notice/text"), "Bạn không đủ tiền để đặt.");
    expectReadable(room);
    SceneTest::expectReadable({"notice"}, {"emblem", "piles/chip", "piles/crowdChip"});
    snapshot(QString("dice/%1-refused").arg(room.picture));

    ASSERT_TRUE(eventually([this] { return sees("shade"); }));
    DiceRoomTest::endRound("1_2", "");
    ASSERT_EQ(textOf("notice/text"), "Không đọc được kết quả vòng này.");
    expectReadable(room, false);
    SceneTest::expectReadable({"notice"}, {"emblem", "piles/chip", "piles/crowdChip"});
    snapshot(QString("dice/%1-unreadable").arg(room.picture));
  }
}

TEST(BauCuaRules, APairWinsWhenBothItsFacesShow) {
  EXPECT_THAT(BauCuaRules::winningTypes({6, 2, 4}), UnorderedElementsAre(2, 4, 6, 42, 46, 62));
  EXPECT_THAT(BauCuaRules::winningTypes({2, 2, 2}), ElementsAre(2));
  EXPECT_THAT(BauCuaRules::winningTypes({1, 2, 5}), UnorderedElementsAre(1, 2, 5, 15));
}

}  // namespace
}  // namespace veska
