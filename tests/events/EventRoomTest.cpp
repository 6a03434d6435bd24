#include "core/net/Messages.h"
#include "core/state/GameHelper.h"
#include "core/ui/LoadingManager.h"
#include "core/ui/SoundManager.h"
#include "events/room/EventRecords.h"
#include "support/ScreenTest.h"

namespace veska {
namespace {

using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

constexpr int kEventRoom = 30;
constexpr int kDiceRoom = 31;

GamePacket eventInfo(bool started, bool joined, Money seconds = 600) {
  return GamePacket("gei")
      .Put("isstart", started)
      .Put("is_join", joined)
      .Put("diftime", seconds)
      .Put("event_money", Money{250'000})
      .Put("event_point", Money{1'500});
}

class EventScreen : public ScreenTest {
 protected:
  EventScreen() {
    open(GameScene::EventScene);
    server.join({.id = kEventRoom, .name = "event"});
    push(GamePacket("jelt"));
  }

  void alertSays(const QString& text) {
    EXPECT_EQ(textOf("alerts/alert/text"), text);
    tap("alerts/alert/ok");
  }

  // Lets the player into the dice game, in its betting phase.
  void enterDiceGame() {
    push(eventInfo(true, true));
    tap("join");
    server.join({.id = kDiceRoom, .name = "eventtaixiu", .isGame = true});
    push(GamePacket("241"));
    push(GamePacket("jge"));
    push(GamePacket("59").Put("st1", 1).Put("tj", 30));
  }
};

class EventEntry : public ScreenTest {};

// Until the server has placed the player in the event's room, its questions would reach another room.
TEST_F(EventEntry, TheEventAsksOnlyItsOwnRoom) {
  open(GameScene::EventScene);
  LoadingManager::ENABLE(false);
  tap("waiting/openRanking");
  EXPECT_THAT(server.requestsOf("geth"), IsEmpty());

  server.join({.id = kEventRoom, .name = "event"});
  push(GamePacket("jelt"));
  EXPECT_THAT(server.requestsOf("gei"), ElementsAre(ScriptedServer::Request{GamePacket("gei"), kEventRoom}));
  tap("waiting/openRanking");
  EXPECT_THAT(server.requestsOf("geth"), ElementsAre(ScriptedServer::Request{GamePacket("geth"), kEventRoom}));
}

// The answer to the entry comes late, after the player has tapped back: the event asks nothing more.
TEST_F(EventEntry, AnEntryAnsweredAfterTheWayBackAsksNothing) {
  open(GameScene::EventScene);
  LoadingManager::ENABLE(false);
  server.join({.id = kEventRoom, .name = "event"});
  server.push(GamePacket("jelt"));
  tap("waiting/back");
  EXPECT_THAT(server.requestsOf("gei"), IsEmpty());
}

// The home screen's way into the event counts down to its start by a time that it asks for itself.
TEST_F(EventEntry, TheHomeBadgeCountsToTheStartAndSaysWhenTheEventRuns) {
  open(GameScene::HomeSceneV2);
  frame();
  EXPECT_THAT(server.requestsOf("geti"), ElementsAre(ScriptedServer::Request{GamePacket("geti")}));
  EXPECT_FALSE(sees("eventRoom/eventClock"));

  LoadingManager::ENABLE(true);
  push(GamePacket("geti").Put("isstart", false).Put("diftime", Money{65}));
  EXPECT_FALSE(sees("loading"));
  EXPECT_EQ(textOf("eventRoom/eventClock/time"), "01:05");
  snapshot("events/home-eventClock");
  advance(66);
  EXPECT_FALSE(sees("eventRoom/eventClock"));
  // From an hour up, as on the event's own screen.
  push(GamePacket("geti").Put("isstart", false).Put("diftime", Money{3725}));
  EXPECT_EQ(textOf("eventRoom/eventClock/time"), "01:02:05");

  for (const Money seconds : {Money{30}, Money{-5}, Money{1} << 40}) {
    push(GamePacket("geti").Put("isstart", true).Put("diftime", seconds));
    EXPECT_EQ(textOf("eventRoom/eventClock/time"), "Đang Bắt Đầu");
    advance(31);
    EXPECT_TRUE(sees("eventRoom/eventClock")) << seconds;
  }
}

// The dice game is made when the player first asks to join it, and shows once the server has let them in.
TEST_F(EventScreen, TheDiceGameIsMadeWhenThePlayerAsksToJoin) {
  EXPECT_FALSE(stage().sceneLayer().find("diceGame"));
  enterDiceGame();
  EXPECT_TRUE(sees("diceGame/bet"));
  EXPECT_FALSE(sees("waiting"));
}

// The lobby clicks for a join that goes through and for the shop, not for a refused join, the rules, the ranking
// or leaving; the dice game is quiet.
TEST_F(EventScreen, OnlyAJoinThatGoesThroughAndTheShopClick) {
  const auto clicks = [this](const char* path) {
    sounds.played.clear();
    tap(path);
    return sounds.played.count(SoundManager::BUTTON_CLICK);
  };
  for (const bool started : {false, true}) {
    push(eventInfo(started, false));
    EXPECT_EQ(clicks("join"), 0) << started;
    tap("alerts/alert/ok");
  }
  EXPECT_EQ(clicks("openRules"), 0);
  EXPECT_EQ(clicks("rules/close"), 0);
  EXPECT_EQ(clicks("openRanking"), 0);
  push(GamePacket("geth").Put("top", ParamArray()));
  EXPECT_EQ(clicks("ranking/close"), 0);
  EXPECT_EQ(clicks("openShop"), 1);

  sounds.played.clear();
  enterDiceGame();
  EXPECT_EQ(sounds.played.count(SoundManager::BUTTON_CLICK), 1) << "the join that went through";
  for (const char* path :
       {"tai/choose", "add1K", "allIn", "clearBet", "bet", "mask", "openGuide", "guide/close", "leave"}) {
    EXPECT_EQ(clicks(path), 0) << path;
  }
  push(GamePacket("110"));
  push(GamePacket("jelt"));
  EXPECT_EQ(clicks("waiting/back"), 0);
}

// Counted from just past a whole second of real time, with waits that each end a hair early: the count still
// ends when its time runs out.
TEST_F(EventScreen, TheCountdownEndsWhenItsTimeRunsOut) {
  constexpr Seconds kEarly = 1 - 1e-7;
  Clock::advance(0, std::floor(Clock::realNow()) + 1 + 1e-9 - kFrame - Clock::realNow());
  push(eventInfo(false, true, 3));
  for (int second = 0; second < 3; ++second) stage().frame(kEarly, kEarly);
  EXPECT_EQ(textOf("waiting/status"), "Đang Bắt Đầu!");
}

TEST_F(EventScreen, TheLobbyAsksForTheEventAndShowsBalancesOnlyOfAParticipant) {
  EXPECT_THAT(server.commands(), ElementsAre("jelt", "gei"));
  push(eventInfo(false, true, 90'000));
  EXPECT_EQ(textOf("waiting/status"), "Bắt Đầu Trong");
  EXPECT_EQ(textOf("waiting/countdown/time"), "01d 01");
  EXPECT_EQ(textOf("waiting/chips"), "250K");
  EXPECT_EQ(textOf("waiting/points"), "1,5K");
  tap("join");
  alertSays("Event Chưa Tới Giờ Bắt Đầu!");

  myInfo().CHIP_EVENT = 0;
  push(eventInfo(true, false));
  EXPECT_EQ(textOf("waiting/status"), "Đang Mở Sẽ Kết Thúc Trong");
  EXPECT_EQ(textOf("waiting/countdown/time"), "10:00");
  EXPECT_EQ(myInfo().CHIP_EVENT, 0);
  tap("join");
  alertSays("Bạn Vui Lòng Mua Điểm Để Chơi Event!");
  EXPECT_THAT(server.requestsOf("jge"), IsEmpty());
}

// A countdown at zero completes at once, so the flags it sets must not be overwritten afterwards.
TEST_F(EventScreen, ACountdownAtZeroDecidesAtOnce) {
  push(eventInfo(true, true, 0));
  EXPECT_EQ(textOf("waiting/status"), "Event Đã Kết Thúc!");
  EXPECT_FALSE(sees("waiting/countdown"));
  tap("join");
  alertSays("Event Chưa Tới Giờ Bắt Đầu!");

  push(eventInfo(false, true, 0));
  EXPECT_EQ(textOf("waiting/status"), "Đang Bắt Đầu!");
  tap("join");
  EXPECT_EQ(lastSent(), GamePacket("jge").Put("gid", 12));
}

TEST_F(EventScreen, TheEndCountdownRunsOnRealTimeAndAnUnreadableReplyIsIgnored) {
  push(eventInfo(true, true, 5));
  stage().setPaused(true);
  advance(6);
  stage().setPaused(false);
  advance(1.1);
  EXPECT_EQ(textOf("waiting/status"), "Event Đã Kết Thúc!");

  push(GamePacket("gei").Put("isstart", true).Put("is_join", true).Put("diftime", 5));
  EXPECT_EQ(textOf("waiting/status"), "Event Đã Kết Thúc!");
}

// The lobby stays until the server has placed the player, so an unanswered join leaves a way back.
TEST_F(EventScreen, TheLobbyGivesWayToTheDiceGameOnlyOnceThePlayerIsPlaced) {
  push(eventInfo(true, true));
  push(GamePacket("241"));
  EXPECT_TRUE(sees("waiting/join"));
  tap("join");
  EXPECT_EQ(lastSent(), GamePacket("jge").Put("gid", 12));
  EXPECT_TRUE(sees("waiting/back"));
  EXPECT_FALSE(sees("diceGame"));

  server.join({.id = kDiceRoom, .name = "eventtaixiu", .isGame = true});
  push(GamePacket("241"));
  EXPECT_FALSE(sees("waiting"));
  push(GamePacket("jge"));
  EXPECT_EQ(textOf("diceGame/chips"), "250K");
  EXPECT_EQ(textOf("diceGame/points"), "1,5K");
  EXPECT_EQ(lastSent(), GamePacket("20"));
}

// The server refuses the dice game by sending the player back to the event's lobby, after the end or not.
TEST_F(EventScreen, ARefusedJoinLeavesThePlayerInTheLobbyAndOutOfTheGame) {
  for (const bool ended : {false, true}) {
    push(eventInfo(true, true));
    tap("join");
    EXPECT_EQ(gameHelper().currentGid, GAMEID::TaiXiuMini);
    if (ended) {
      push(GamePacket("eev"));
      tap("alerts/alert/ok");
    }
    push(GamePacket("jelt"));
    EXPECT_EQ(gameHelper().currentGid, GAMEID::Event) << ended;
    EXPECT_FALSE(sees("loading"));
    push(GamePacket("241"));
    EXPECT_TRUE(sees("waiting/join")) << "a placement nobody asked for opens nothing";
  }
}

TEST_F(EventScreen, TheRankingShowsTheServersOrder) {
  const auto ranking = [](std::initializer_list<const char*> names) {
    ParamArray top;
    for (Money points = 3'000; const char* name : names)
      top.Add(ParamObject().Put("username", name).Put("point", points--));
    return GamePacket("geth").Put("top", top);
  };
  tap("openRanking");
  EXPECT_EQ(lastSent(), GamePacket("geth"));
  push(ranking({"Lan", "Huy", "Vy"}));
  EXPECT_THAT(textsOf("ranking/username"), ElementsAre("Lan", "Huy", "Vy"));
  EXPECT_THAT(textsOf("ranking/point"), ElementsAre("3.000", "2.999", "2.998"));
  push(ranking({"Huy"}));
  EXPECT_THAT(textsOf("ranking/rank"), ElementsAre("1"));
}

TEST_F(EventScreen, BackGoesHomeAwaitingNothing) {
  tap("waiting/back");
  EXPECT_THAT(server.requestsOf("110"), SizeIs(1));
  waitForScene("HomeSceneV2");
}

TEST_F(EventScreen, AfterTheLastCallNoStakeIsSent) {
  enterDiceGame();
  push(GamePacket("eevn"));
  for (const char* button : {"diceGame/tai/choose", "diceGame/add5K", "diceGame/bet"}) tap(button);
  EXPECT_EQ(textOf("diceGame/alertLine"), "Event đã kết thúc bạn không thể cược tiếp!");
  EXPECT_THAT(server.requestsOf("30"), IsEmpty());
}

// The settlement also brings the points.
TEST_F(EventScreen, AStakeIsPaidInEventChipsAndPoints) {
  enterDiceGame();
  for (const char* button : {"diceGame/tai/choose", "diceGame/add50K", "diceGame/bet"}) tap(button);
  EXPECT_EQ(lastSent(), GamePacket("30").Put("bet", "0#50000"));
  push(GamePacket("31").Put("chipR", "0#50000").Put("lu", "0#1").Put("betTT", "0#50000").Put("nm", Money{200'000}));
  EXPECT_EQ(myInfo().CHIP_EVENT, 200'000);
  push(GamePacket("29").Put("enc", "100000#0#0#300000#2500"));
  advance(6.1);
  EXPECT_EQ(myInfo().CHIP_EVENT, 300'000);
  EXPECT_EQ(myInfo().POINT_EVENT, 2'500);
  EXPECT_EQ(textOf("diceGame/points"), "2,5K");
  EXPECT_EQ(myInfo().CHIP(), kChips);

  // A loss moves no win label.
  advance(3);
  push(GamePacket("29").Put("enc", "0#0#0#250000#3000"));
  advance(6.1);
  EXPECT_EQ(myInfo().POINT_EVENT, 3'000);
  EXPECT_THAT(textsOf("diceGame/win"), ElementsAre("", ""));
}

// The end waits for the throw to be revealed, then the lobby enters the event again.
TEST_F(EventScreen, TheEndHandsBackOnceTheThrowIsShown) {
  enterDiceGame();
  server.forgetSent();
  push(GamePacket("9").Put("nd", "6#5#6").Put("logTX", "0"));
  advance(1);
  push(GamePacket("eev"));
  EXPECT_FALSE(AlertController::api().isShowing());
  advance(4);
  EXPECT_TRUE(sees("diceGame"));
  advance(2.5);
  EXPECT_FALSE(sees("diceGame"));
  EXPECT_TRUE(sees("waiting/join"));
  EXPECT_THAT(server.commands(), ElementsAre("jelt"));
  alertSays(kEventEndedText);

  // The placement in the dice room, come a second time, is not taken for a new one.
  push(GamePacket("241"));
  EXPECT_TRUE(sees("waiting/join"));
}

// Leaving, or the end, while a win rises waits for the win to end; the game hands back with both win labels empty.
TEST_F(EventScreen, AWinRisesToItsEndBeforeTheHandBack) {
  for (const char* leaving : {"110", "eev"}) {
    SCOPED_TRACE(leaving);
    enterDiceGame();
    push(GamePacket("29").Put("enc", "100000#50000#0#300000#2500"));
    advance(7);
    EXPECT_THAT(textsOf("diceGame/win"), ElementsAre("+$100.000", "+$50.000"));
    push(GamePacket(leaving));
    advance(1.5);
    EXPECT_TRUE(sees("diceGame/xiu/win"));
    advance(3);
    EXPECT_TRUE(sees("waiting/join"));
    for (const char* side : {"tai", "xiu"}) {
      EXPECT_EQ(Label(stage().sceneLayer().find(QString("diceGame/%1/win").arg(side))).text(), "") << side;
    }
    EXPECT_EQ(AlertController::api().isShowing(), leaving == QString("eev"));
    if (AlertController::api().isShowing()) alertSays(kEventEndedText);
    server.join({.id = kEventRoom, .name = "event"});
    push(GamePacket("jelt"));
  }
}

// The player leaves during a throw and the event ends before the game has handed back: the lobby says so.
TEST_F(EventScreen, AnEndWhileLeavingStillShowsItsAlert) {
  enterDiceGame();
  push(GamePacket("9").Put("nd", "6#5#6").Put("logTX", "0"));
  advance(1);
  tap("diceGame/leave");
  push(GamePacket("110"));
  advance(1);
  push(GamePacket("eev"));
  advance(6);
  EXPECT_TRUE(sees("waiting/join"));
  alertSays(kEventEndedText);
}

TEST_F(EventScreen, UnreadableThrowsAndSettlementsNeverKeepThePlayerIn) {
  enterDiceGame();
  for (const GamePacket& reply :
       {GamePacket("9").Put("nd", "6#5"), GamePacket("29").Put("enc", "0#1"), GamePacket("29").Put("enc", 5)}) {
    push(reply);
  }
  tap("diceGame/leave");
  EXPECT_EQ(lastSent(), GamePacket("110"));
  push(GamePacket("110"));
  EXPECT_TRUE(sees("waiting/join"));
  EXPECT_EQ(lastSent(), GamePacket("jelt"));
  EXPECT_FALSE(AlertController::api().isShowing());
}

TEST_F(EventScreen, ALostConnectionLeadsToTheLoginFromTheDiceGame) {
  enterDiceGame();
  deliver(Tag::GameController, ConnectionLost{});
  tap("alert/message/ok");
  waitForScene("LoginScene");
}

}  // namespace
}  // namespace veska
