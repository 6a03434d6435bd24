#include "standin/rooms/common/Lobby.h"
#include "support/Peer.h"

namespace veska::standin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr int kGame = 5;
// Not handed to the table by the code below, so it has to equal the wait that CardTable itself
// keeps before a round. The round and result times are the small game's own.
constexpr Seconds kCountdown = 6;
constexpr Seconds kRound = 20;
constexpr Seconds kResult = 5;

// The smallest game there is: after a while the holder of the highest card takes five bets from everyone else.
class HighCardTable : public CardTable {
 public:
  using CardTable::CardTable;

 private:
  // One card goes to each player, who is told just his own. Settling is put off by a timer, so the
  // players can leave in between.
  void startRound() override {
    hands = deal(1).hands;
    for (const Player* player : seated()) send(*player, "8", ParamObject().Put("cl", hands[seatOf(*player)]));
    after(kRound, [this] { settle(); });
  }
  // Leaving costs one bet, paid to the first player still seated, so somebody must remain. With
  // fewer than two left there is nothing to wait for and the round is settled at once.
  void playerLeftRound(int, Player& player) override {
    pay(player.account, seated().front()->account, setup.bet);
    if (seated().size() < 2) settle();
  }
  // Needs at least one seated player, as the maximum of an empty range is undefined. The winner
  // also pays himself, which changes nothing: at a table of four he gains 3 x 5 = 15 bets.
  void settle() {
    Player* winner = std::ranges::max(seated(), {}, [this](const Player* player) { return hands[seatOf(*player)]; });
    for (Player* player : seated()) pay(player->account, winner->account, 5 * setup.bet);
    broadcast("15");
    endRound(kResult);
  }

  // Indexed by seat and not by the order of seated(), which is why lookups go through seatOf.
  std::vector<std::vector<int>> hands;
};

class StandInGame : public testing::Test {
 protected:
  StandInGame() {
    lobby.addGame<HighCardTable>(kGame);
    // Both peers enter the game's lobby first, and the tests start from there.
    for (Peer* peer : {&lan, &minh}) peer->ask("5", ParamObject().Put("gid", kGame));
  }
  void TearDown() override { EXPECT_THAT(server.controls.errors, IsEmpty()); }

  // Throws when no table matches, so that a test stops there instead of going on with a
  // meaningless number.
  int tableWhere(auto condition) {
    for (const CardTable* table : lobby.tablesOf(kGame))
      if (condition(table->setup)) return table->id;
    throw std::runtime_error("No such table");
  }
  int cheapTable() { return lobby.tablesOf(kGame).front()->id; }
  int lanCreates(const QString& password, int level = 1) {
    const auto request = ParamObject().Put("rlv", level).Put("bm", Money{100'000}).Put("pwr", password);
    const int number = lan.ask("3", request).GetInt("rid");
    // Asking for the room information matters: a round does not start at a table before it has
    // been asked for.
    lan.ask("10");
    return number;
  }

  // Declared first because the lobby reference and both peers are built from it, and members are
  // destroyed in reverse order, so the peers go before the server.
  StandIn server;
  Lobby& lobby = server.feature<Lobby>();
  Peer lan{server, "Lan"};
  Peer minh{server, "Minh"};
};

TEST_F(StandInGame, TheZoneLoginNeedsTheAccountsOwnTokenAndEndsAnOlderOne) {
  // Minh presents Lan's id with a token issued for himself. The refusal must leave Lan's own
  // session working, as her next request shows.
  minh.client().login("Velmar", lan.account.id, server.world.issueToken(minh.account));
  minh.sync();
  EXPECT_THAT(std::exchange(server.controls.errors, {}), ElementsAre("Zone login refused"));
  EXPECT_EQ(lan.ask("122").GetLong("chip"), kStartingChips);

  // A second login for the same account closes the first connection, and the zone then finds the
  // account under the new peer's id.
  const Peer again(server, lan.account);
  lan.sync();
  EXPECT_FALSE(lan.client().isConnected());
  EXPECT_EQ(server.zone.find(lan.account)->id, again.id);
}

TEST_F(StandInGame, ReportsUnknownAndMistypedCommandsAndCanStallKnownOnes) {
  lan.send("nonsense");
  // The amount is sent as a plain int where a Money is expected, which makes the command malformed
  // although its name is known.
  lan.send("3", ParamObject().Put("bm", 100'000));
  EXPECT_THAT(std::exchange(server.controls.errors, {}),
              ElementsAre("Unknown command nonsense in room lobby 5",
                          testing::Truly([](const QString& error) { return error.startsWith("Malformed"); })));

  server.controls.stall("122");
  lan.send("122");
  minh.send("122");
  EXPECT_THAT(lan.takeNames(), IsEmpty());
  // Minh goes while his command is held, so the release has one command left to answer and one
  // connection left to count.
  server.sockets.cut(minh.account);
  server.controls.release("122");
  EXPECT_THAT(lan.takeNames(), ElementsAre("122"));
  EXPECT_EQ(server.controls.traffic.openConnections, 1);
}

TEST_F(StandInGame, CountsTheBytesOfBothDirections) {
  const Traffic& traffic = server.controls.traffic;
  lan.sync();
  EXPECT_EQ(traffic.gameBytesReceived, lan.bytesSent + minh.bytesSent);
  EXPECT_EQ(traffic.gameBytesSent, lan.bytesReceived + minh.bytesReceived);
}

TEST_F(StandInGame, EveryCardGameCanListTablesOfBotsAtOnce) {
  for (const int gameId : {1, 2, 4, 5, 6, 10, 16}) {
    lobby.addGame<HighCardTable>(gameId);
    lan.ask("5", ParamObject().Put("gid", gameId));
    // Level 1 must list nine tables and level 2 four, as records split by $ with seven fields
    // split by #.
    for (const auto& [level, count] : {std::pair(1, 9), {2, 4}}) {
      const QStringList records = split(lan.ask("4", ParamObject().Put("rlv", level)).GetString("pbl"), '$');
      EXPECT_EQ(records.size(), count) << gameId;
      for (const QString& record : records) EXPECT_EQ(split(record, '#').size(), 7);
    }
  }
}

TEST_F(StandInGame, RefusesEachBadWayToATable) {
  // Minh's place is what makes this table refuse Lan with reason 1; in other tests she can sit
  // down there.
  minh.sitAt(cheapTable());
  const auto join = [](int number) { return ParamObject().Put("rid", number); };
  const int locked = tableWhere([](const TableSetup& table) { return !table.password.isEmpty(); });
  const std::tuple<QString, ParamObject, int> cases[] = {
      {"7", join(cheapTable()), 1},
      {"7", join(9999), 2},
      {"7", join(tableWhere([](const TableSetup& table) { return table.required > kStartingChips; })), 3},
      {"3", ParamObject().Put("rlv", 1).Put("bm", Money{1'000'000}), 3},
      {"121", ParamObject().Put("rlv", 3), 4},
      {"130", ParamObject().Put("gid", 0), 4},
      {"7", join(locked), 5},
      {"7", join(locked).Put("pwr", "4321"), 5},
      {"7", join(tableWhere([](const TableSetup& table) { return table.alwaysBusy; })), 6}};
  for (const auto& [command, params, reason] : cases) {
    lan.send(command, params);
    EXPECT_EQ(lan.take("-1").GetInt("rs"), reason) << params.ToJson().toStdString();
  }
  // After two refusals the right password still opens the table.
  EXPECT_EQ(lan.sitAt(locked, "1234").GetInt("rid"), locked);
}

TEST_F(StandInGame, ARoundWaitsForTheRoomInformationThenDealsPaysAndRepeats) {
  lan.send("121", ParamObject().Put("rlv", 1));
  // A whole minute brings no countdown, because Lan has not asked for the room information yet.
  server.advance(60);
  EXPECT_THAT(lan.takeNames(), ElementsAre("121", "7"));

  server.controls.fixDeal({{51}});
  const ParamObject info = lan.ask("10");
  for (const QString& record : split(info.GetString("ui"), '$')) {
    Fields seat(record, '#');
    EXPECT_EQ(lan.client().joinedRoom(info.GetInt("rid"))->findUser(seat.integer(0))->variables.GetString("uid"),
              seat.text(1));
  }
  server.advance(kCountdown);
  EXPECT_THAT(lan.take("8").GetIntArray("cl"), ElementsAre(51));
  // 20 + 5 + 6 = 31 s reach the next deal. The first countdown in the list is the one before the
  // first deal: taking the 8 left it in the queue.
  server.advance(kRound + kResult + kCountdown);
  EXPECT_THAT(lan.takeNames(), ElementsAre("CountDownAtStartGame", "15", "CountDownAtStartGame", "8"));
  EXPECT_EQ(lan.account.chip, kStartingChips + 3 * 5 * info.GetLong("bm"));
}

TEST_F(StandInGame, LeavingMidRoundCostsChipsAndTheBotsTableStartsAfresh) {
  const int number = tableWhere([](const TableSetup& table) { return table.seats == 2; });
  // The name is copied, so it can be compared even if other people sit there later.
  const QString host = lobby.findTable(number)->host().account.name;
  const Money bet = lan.sitAt(number).GetLong("bm");
  server.advance(kCountdown);
  const ParamObject exit = lan.ask("110");
  EXPECT_EQ(exit.GetInt("uid"), lan.id);
  EXPECT_EQ(exit.GetLong("chip"), kStartingChips - bet);

  lan.takeNames();
  server.advance(60);
  EXPECT_THAT(lan.takeNames(), IsEmpty());
  EXPECT_EQ(lobby.findTable(number)->host().account.name, host) << "the number names the same people";
  EXPECT_EQ(lan.sitAt(number).GetInt("rid"), number);
}

// A table whose bots have all gone cannot keep the people that its number named: it opens again under a new one.
TEST_F(StandInGame, ATableThatHasLostItsBotsOpensUnderANewNumber) {
  const int number = tableWhere([](const TableSetup& table) { return table.seats == 2; });
  const CardTable& table = *lobby.findTable(number);
  // Copied because the table can no longer be found under its number when the bet is compared.
  const Money bet = table.setup.bet;
  std::set<int> before;
  for (const CardTable* other : lobby.tablesOf(kGame)) before.insert(other->id);
  lan.sitAt(number);
  // Without this a new bot could take the free seat and the table would not be left without bots.
  server.controls.botsJoinTables = false;
  // Lan gets the winning card, and the host without chips cannot pay and is put out.
  server.controls.fixDeal({{51}});
  table.host().account.chip = 0;
  server.advance(kCountdown + kRound);
  ASSERT_EQ(lobby.findTable(number)->players().size(), 1) << "the bot could not pay";
  lan.ask("110");
  server.advance(1);

  EXPECT_EQ(lobby.findTable(number), nullptr);
  const int reopened = tableWhere([&](const TableSetup& setup) { return !before.contains(setup.number); });
  EXPECT_EQ(lobby.tablesOf(kGame).size(), before.size());
  EXPECT_EQ(lobby.findTable(reopened)->setup.seats, 2);
  EXPECT_EQ(lobby.findTable(reopened)->setup.bet, bet);
  EXPECT_THAT(lobby.findTable(reopened)->players(), Not(IsEmpty()));
  EXPECT_EQ(lan.sitAt(reopened).GetInt("rid"), reopened);
}

TEST_F(StandInGame, PutsOutWhoeverCanNoLongerPay) {
  // Lan has exactly the required amount, so losing five bets with the lowest card puts her below
  // it.
  lan.account.chip = lobby.findTable(cheapTable())->setup.required;
  server.controls.fixDeal({{0}});
  lan.sitAt(cheapTable());
  server.advance(kCountdown + kRound);
  EXPECT_THAT(lan.take("46").GetIntArray("ul"), ElementsAre(lan.id));
  EXPECT_THAT(lan.takeNames(), Not(Contains("110")));
  EXPECT_THAT(lan.client().joinedRooms(), IsEmpty());
}

TEST_F(StandInGame, BotsJoinAnOpenTableWhichGoesWithItsMaker) {
  const int number = lanCreates("");
  server.advance(7);
  // A bot joins, that starts the countdown, and a second bot joins before it ends.
  EXPECT_THAT(lan.takeNames(), ElementsAre("6", "CountDownAtStartGame", "6"));
  server.advance(kCountdown);
  server.sockets.cut(lan.account);
  EXPECT_EQ(lobby.findTable(number), nullptr);
  // Time goes on after the table has gone, so that a timer left over from its round would show up
  // as an error at the end.
  server.advance(60);
}

TEST_F(StandInGame, AnInvitedFriendChatsThrowsAndInheritsTheTable) {
  const int number = lanCreates("mật");
  EXPECT_TRUE(lan.ask("44").GetString("ul").startsWith(QString("%1#Minh#").arg(minh.id)));
  lan.send("45", ParamObject().Put("uid", minh.id));
  EXPECT_EQ(minh.take("45").GetString("ivn"), QString("Lan#%1#5#1#100000#1000000#mật").arg(number));
  minh.sitAt(number, "mật");
  EXPECT_EQ(lan.take("6").GetInt("ps"), 1);

  minh.say("chào");
  // The throw goes through the zone and the chat through the room, and both must reach the sender
  // as well as the other player.
  minh.sendToZone("bomb", ParamObject().Put("sfsid_nem", minh.id).Put("sfsid_binem", lan.id).Put("bomb_type", 2));
  for (Peer* peer : {&lan, &minh}) {
    EXPECT_EQ(peer->take("bomb").GetInt("bomb_type"), 2);
    EXPECT_EQ(peer->heard.at(0).sender.id, minh.id);
  }

  lan.client().disconnect();
  serveUntil([&] { return !server.zone.find(lan.id); });
  // The departure names Minh as the new host. He is alone at a table with a password, so no cards
  // are dealt in the next minute.
  EXPECT_EQ(minh.take("110").GetString("hn"), "Minh");
  server.advance(60);
  EXPECT_THAT(minh.takeNames(), Not(Contains("8")));
}

TEST_F(StandInGame, OnlyAHostOfHigherVipLevelKicks) {
  minh.sitAt(lanCreates("x"), "x");
  minh.account.setVipLevel(2);
  // Minh outranks Lan but is not the host, then Lan is the host but ranks lower; both are refused.
  // Host and level 3 against 2 together succeed.
  minh.send("kubh", ParamObject().Put("uid", lan.id));
  EXPECT_TRUE(minh.tryTake("kerr"));
  lan.send("kubh", ParamObject().Put("uid", minh.id));
  EXPECT_TRUE(lan.tryTake("kerr"));

  lan.account.setVipLevel(3);
  lan.send("kubh", ParamObject().Put("uid", minh.id));
  EXPECT_TRUE(minh.tryTake("kubh"));
  EXPECT_EQ(lan.take("110").GetInt("uid"), minh.id);
}

}  // namespace
}  // namespace veska::standin
