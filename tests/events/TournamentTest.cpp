#include "core/net/CommandKey.h"
#include "core/net/SFS.h"
#include "events/tournament/TournamentWaitRoom.h"
#include "support/ScreenTest.h"

namespace veska {
namespace {

using testing::ElementsAre, testing::IsEmpty;

const QString kOpening = "Đã đến giờ diễn ra sự kiện Đấu trường - mọi người hãy cùng nhau vào tranh tài nhé";

// The value is a long where money is counted, an int where matches are.
ParamObject leader(const QString& name, const ParamObject& gift) {
  const ParamObject entry = ParamObject().Put("username", name).Put("gift", gift);
  if (myInfo().tournamentType == TournamentType::WinCount) return ParamObject(entry).Put("value", 7);
  return ParamObject(entry).Put("value", Money{2'500'000});
}

class Tournament : public ScreenTest {
 protected:
  void openHome(bool switchedOn = true) {
    gameHelper().isEnalbeTournament = switchedOn;
    open(GameScene::HomeSceneV2);
    frame();
  }

  void pushStatus(Money openingMs) {
    push(GamePacket(CommandKey::GET_EVENT_STATUS)
             .Put("time", openingMs)
             .Put("endtime", openingMs + 3'600'000)
             .Put("alert", "mở lúc 20:00"));
  }

  void tapTournament() {
    tap("expand");
    tap("menu/tournament");
  }

  // Open at once, and showing the games of both kinds.
  void reachGames(const std::vector<int>& winCount = {3, 5, 6}, const std::vector<int>& moneyWon = {3, 6}) {
    openHome();
    pushStatus(0);
    tapTournament();
    push(GamePacket(CommandKey::JOIN_EVENT_REQUEST).Put("event1", winCount).Put("event2", moneyWon));
  }

  void enterRoom(const QString& kind, const QString& game) {
    tap("tournament/" + kind);
    tap("tournament/" + game);
    pushRoom(kind == "moneyWon");
  }

  void pushRoom(bool moneyWon) {
    GamePacket room(CommandKey::JOIN_GAME_EVENT);
    room.Put("type", moneyWon ? 2 : 1).Put("mine", Money{0});
    if (moneyWon) room.Put("betting_money", std::vector<Money>{10'000, 50'000});
    push(room);
  }

  void pushLeaderboard(int type, const QString& first) {
    push(GamePacket(CommandKey::LEADERBOARD)
             .Put("type", type)
             .Put("leaderboard", ParamArray()
                                     .Add(leader(first, ParamObject().Put("card", 1).Put("chip", 2'000'000)))
                                     .Add(leader("Bình", ParamObject().Put("wheel", 3))))
             .Put("mine", Money{1'200'000})
             .Put("mine_rank", 0));
  }

  std::vector<ScriptedServer::Request> leaderboardRequests() const {
    return server.requestsOf(CommandKey::LEADERBOARD);
  }
};

TEST_F(Tournament, SwitchedOffItSendsNothingAndHidesItsButton) {
  openHome(false);
  tap("expand");
  EXPECT_FALSE(sees("menu/tournament"));
  EXPECT_FALSE(server.commands().contains(CommandKey::GET_EVENT_STATUS));
}

TEST_F(Tournament, BeforeTheOpeningTheButtonOnlyTellsWhen) {
  openHome();
  EXPECT_TRUE(server.commands().contains(CommandKey::GET_EVENT_STATUS));
  pushStatus(90'500);
  tap("expand");
  EXPECT_EQ(textOf("menu/tournamentClock/time"), "01:30");
  tap("menu/tournament");
  EXPECT_EQ(textOf("alerts/alert/text"), "Sự kiện chưa diễn ra, mở lúc 20:00");
  tap("alerts/alert/ok");

  // A second status of the run keeps the opening of the first.
  pushStatus(500'000);
  advance(89);
  EXPECT_FALSE(seesText(kOpening));
  advance(2);
  EXPECT_EQ(textOf("banner/text"), kOpening);
  server.forgetSent();
  tapTournament();
  EXPECT_EQ(server.commands(), QStringList{CommandKey::JOIN_EVENT_REQUEST});
}

class TournamentOpening : public Tournament, public testing::WithParamInterface<int> {};

// The banner and the clock's end come when the time runs out, not a second after.
TEST_P(TournamentOpening, ComesWhenTheTimeRunsOut) {
  const int opening = GetParam();
  openHome();
  pushStatus(Money{opening} * 1000);
  tap("expand");
  advance(opening - 0.5);
  EXPECT_EQ(textOf("menu/tournamentClock/time"), "00:01");
  EXPECT_FALSE(seesText(kOpening));
  advance(0.5 + kFrame);
  EXPECT_EQ(textOf("banner/text"), kOpening);
  EXPECT_FALSE(sees("menu/tournamentClock"));
}

INSTANTIATE_TEST_SUITE_P(Seconds, TournamentOpening, testing::Values(5, 10, 30, 60, 90, 120));

// Beyond what a 32-bit count of seconds holds, the opening is still to come.
TEST_F(Tournament, AnOpeningTooFarAwayToCountIsNotTakenAsOpen) {
  openHome();
  pushStatus(Money{9'000'000'000'000'000'000});
  tap("expand");
  EXPECT_TRUE(sees("menu/tournamentClock"));
  tap("menu/tournament");
  EXPECT_EQ(textOf("alerts/alert/text"), "Sự kiện chưa diễn ra, mở lúc 20:00");
  EXPECT_FALSE(seesText(kOpening));
  EXPECT_FALSE(server.commands().contains(CommandKey::JOIN_EVENT_REQUEST));
}

TEST_F(Tournament, TheKindChoosesTheGamesThatTheEditionOffers) {
  reachGames({1, 3, 5, 6}, {3});
  // Home plays the edition with every game as that of Tiến lên đếm lá: Tài xỉu and its own game.
  EXPECT_TRUE(sees("tournament/game3"));
  EXPECT_TRUE(sees("tournament/game6"));
  EXPECT_FALSE(sees("tournament/game1"));
  EXPECT_FALSE(sees("tournament/game5"));
  tap("tournament/moneyWon");
  EXPECT_EQ(myInfo().tournamentType, TournamentType::MoneyWin);
  EXPECT_TRUE(sees("tournament/game3"));
  EXPECT_FALSE(sees("tournament/game6"));

  tap("tournament/game3");
  EXPECT_EQ(lastSent(), GamePacket(CommandKey::JOIN_GAME_EVENT).Put("type", 2).Put("game_id", 3));
  EXPECT_EQ(myInfo().tournamentStatus, TournamentStatus::TaiXiu_Tournament);
  tap("tournament/close");
  EXPECT_EQ(myInfo().tournamentStatus, TournamentStatus::None);
}

// A room reply with a spoilt kind, or none, leaves the kind chosen, which the next request for a room sends.
TEST_F(Tournament, AWaitingRoomOfNoKindLeavesTheKindChosen) {
  reachGames();
  tap("tournament/moneyWon");
  tap("tournament/game3");
  for (const int type : {-1, 0, std::numeric_limits<int>::max()}) {
    push(GamePacket(CommandKey::JOIN_GAME_EVENT).Put("type", type).Put("mine", Money{0}));
    EXPECT_EQ(myInfo().tournamentType, TournamentType::MoneyWin) << type;
  }
  EXPECT_EQ(textOf("tournamentRoom/valueHead"), "Tiền thắng");
}

TEST_F(Tournament, TheTaiXiuEditionLeavesTheGameButtonsAsTheyAre) {
  openHome();
  gameHelper().gameKind = GameKind::TaiXiu;
  pushStatus(0);
  tapTournament();
  push(GamePacket(CommandKey::JOIN_EVENT_REQUEST).Put("event1", std::vector<int>{3}).Put("event2", std::vector<int>{}));
  for (int game = 1; game <= 6; ++game) EXPECT_TRUE(sees(QString("tournament/game%1").arg(game))) << game;
}

TEST_F(Tournament, TheWaitingRoomShowsTheDayLeaderboardFirst) {
  reachGames();
  enterRoom("moneyWon", "game6");
  EXPECT_EQ(textOf("tournamentRoom/game"), "Tiến Lên Đếm Lá");
  EXPECT_EQ(lastSent(), GamePacket(CommandKey::LEADERBOARD).Put("top_type", 1));
  EXPECT_THAT(myInfo().tournamentBettingArr, ElementsAre(10'000, 50'000));
  pushLeaderboard(1, "An");
  EXPECT_THAT(textsOf("tournamentRoom/rows/rank"), ElementsAre("1", "2"));
  EXPECT_THAT(textsOf("tournamentRoom/rows/value"), ElementsAre("2,5M", "2,5M"));
  EXPECT_THAT(textsOf("tournamentRoom/rows/gift"), ElementsAre("Thẻ cào: 1 Chip: 2M", " Vòng quay: 3"));
  EXPECT_EQ(textOf("ownRank"), "Hạng: --- ");
  EXPECT_EQ(textOf("ownScore"), "Tiền thắng: 1,2M");
}

TEST_F(Tournament, ADayTabWithinTheWaitShowsTheStoredListAndSendsNothing) {
  reachGames();
  enterRoom("winCount", "game6");
  pushLeaderboard(1, "An");
  EXPECT_EQ(textOf("ownScore"), "Bàn thắng: 1200000");
  tap("weekTab");
  EXPECT_EQ(leaderboardRequests().back().packet.GetInt("top_type"), 2);
  EXPECT_FALSE(sees("tournamentRoom/rows/name"));
  // A late day list waits for its tab.
  pushLeaderboard(1, "Chậm");
  EXPECT_FALSE(sees("tournamentRoom/rows/name"));
  pushLeaderboard(2, "Tuần");
  EXPECT_EQ(textsOf("tournamentRoom/rows/name").front(), "Tuần");

  tap("dayTab");
  EXPECT_EQ(leaderboardRequests().size(), 2u);
  EXPECT_EQ(textsOf("tournamentRoom/rows/name").front(), "Chậm");
  // The week's request restarts the wait of the day's.
  tap("weekTab");
  advance(TournamentWaitRoom::kLeaderBoardInterval);
  tap("dayTab");
  EXPECT_EQ(leaderboardRequests().size(), 4u);
  EXPECT_EQ(leaderboardRequests().back().packet.GetInt("top_type"), 1);
}

// The server may seat the player at a table while the waiting room is still shown: its tabs then ask nothing more.
TEST_F(Tournament, AWaitingRoomLeftForATableAsksNoMoreLeaderboards) {
  reachGames();
  enterRoom("winCount", "game6");
  tap("tournamentRoom/join");
  server.join({.id = 121, .isGame = true});
  SFS::Instance().ProcessEvents();
  tap("weekTab");
  EXPECT_EQ(leaderboardRequests().size(), 1u);
}

// The game id that the last horse race left behind does not decide the scene of a tournament's table: the race's
// scene would open in the tournament's Tài xỉu room, which takes the race's stakes for bets of its own.
TEST_F(Tournament, ATableAfterAHorseRaceOpensTheTournamentsGame) {
  gameHelper().currentGid = GAMEID::DuaNgua;
  reachGames();
  enterRoom("winCount", "game3");
  tap("tournamentRoom/join");
  server.join({.id = 116, .name = "taixiu", .isGame = true});
  push(GamePacket(CommandKey::JOIN_GAME_ROOM).Put("rid", 116).Put("gid", GAMEID::TaiXiu).Put("is_room_event", true));
  waitForScene("TaiXiuScene");
}

TEST_F(Tournament, ReopeningTheSameGameWaitsUnlessTheRoomWasClosed) {
  reachGames();
  enterRoom("winCount", "game6");
  pushRoom(false);
  EXPECT_EQ(leaderboardRequests().size(), 1u);
  myInfo().tournamentStatus = TournamentStatus::TaiXiu_Tournament;
  pushRoom(false);
  EXPECT_EQ(leaderboardRequests().size(), 2u);
  EXPECT_EQ(textOf("tournamentRoom/game"), "Tài Xỉu");

  tap("tournamentRoom/close");
  EXPECT_EQ(server.commands().last(), CommandKey::EXIT_GAME_EVENT);
  EXPECT_TRUE(sees("tournamentRoom"));
  push(GamePacket(CommandKey::EXIT_GAME_EVENT));
  EXPECT_FALSE(sees("tournamentRoom"));
  enterRoom("winCount", "game3");
  EXPECT_EQ(leaderboardRequests().size(), 3u);
}

// A server that never lets the player out of the waiting room does not keep them there.
TEST_F(Tournament, TheWaitingRoomCanBeLeftWithoutTheServersAnswer) {
  reachGames();
  tap("tournament/winCount");
  for (const bool tapsAgain : {true, false}) {
    server.forgetSent();
    tap("tournament/game6");
    pushRoom(false);
    tap("tournamentRoom/close");
    advance(1);
    EXPECT_TRUE(sees("tournamentRoom")) << "the answer is awaited a while";
    if (tapsAgain) {
      tap("tournamentRoom/close");
    } else {
      advance(TournamentWaitRoom::kExitWait);
    }
    advance(0.5);
    EXPECT_FALSE(sees("tournamentRoom")) << tapsAgain;
    EXPECT_EQ(server.requestsOf(CommandKey::EXIT_GAME_EVENT).size(), 1u);
  }
}

// A second game tapped before the first one's room has come asks for nothing: the first room's answer could come
// after the server had moved the player on to the second, and open a room the player is no longer in.
TEST_F(Tournament, OneWaitingRoomIsAskedForAtATime) {
  reachGames();
  tap("tournament/winCount");
  tap("tournament/game3");
  tap("tournament/game6");
  EXPECT_EQ(server.requestsOf(CommandKey::JOIN_GAME_EVENT).size(), 1u);
  EXPECT_EQ(myInfo().tournamentStatus, TournamentStatus::TaiXiu_Tournament);
  pushRoom(false);
  EXPECT_EQ(textOf("tournamentRoom/game"), "Tài Xỉu");

  tap("tournamentRoom/close");
  push(GamePacket(CommandKey::EXIT_GAME_EVENT));
  tap("tournament/game6");
  EXPECT_EQ(server.requestsOf(CommandKey::JOIN_GAME_EVENT).size(), 2u);
}

TEST_F(Tournament, AWaitingRoomThatComesAfterTheTournamentWasClosedIsIgnored) {
  reachGames();
  tap("tournament/winCount");
  tap("tournament/game6");
  tap("tournament/close");
  pushRoom(false);
  EXPECT_FALSE(sees("tournamentRoom"));
  EXPECT_THAT(leaderboardRequests(), IsEmpty());
}

TEST_F(Tournament, BackingOutOfTheCapLeavesTheJoinButtonWorking) {
  reachGames();
  enterRoom("moneyWon", "game6");
  tap("tournamentRoom/join");
  EXPECT_TRUE(seesText("10.000"));
  tapText("50.000");
  tap("betCap/close");
  server.forgetSent();

  tap("tournamentRoom/join");
  tap("betCap/join");
  EXPECT_EQ(lastSent(), GamePacket(CommandKey::START_GAME_EVENT).Put("max_bet_money", Money{0}));
  EXPECT_FALSE(sees("betCap"));
  tap("tournamentRoom/join");
  EXPECT_EQ(server.requestsOf(CommandKey::START_GAME_EVENT).size(), 1u);
}

TEST_F(Tournament, TaiXiuAndTheWinCountKindStartWithoutAChooser) {
  reachGames();
  enterRoom("moneyWon", "game3");
  tap("tournamentRoom/join");
  EXPECT_FALSE(sees("betCap"));
  EXPECT_EQ(lastSent(), GamePacket(CommandKey::START_GAME_EVENT).Put("max_bet_money", Money{0}));

  pushRoom(false);
  tap("tournamentRoom/join");
  EXPECT_EQ(lastSent(), GamePacket(CommandKey::START_GAME_EVENT));
}

}  // namespace
}  // namespace veska
