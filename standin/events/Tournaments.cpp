/*
 * Announces the opening, lets a player choose a kind of contest and a game, and then finds a seat
 * for play. Entering stores the choice in the account's section and joins the player to the
 * waiting room of that game. The leaderboard and the start of play are commands of that waiting
 * room and read the stored choice, so entering has to come first.
 */
#include "standin/events/Tournaments.h"

#include "standin/minigames/TaiXiuRoom.h"
#include "standin/rooms/common/Lobby.h"

namespace veska::standin {
namespace {

constexpr int kWinCount = 1;
constexpr int kMoneyWon = 2;
constexpr int kDay = 1;
constexpr int kNoSuitableTable = 4;
const std::vector<int> kWinCountGames{3, 5, 6};
const std::vector<int> kMoneyWonGames{3, 6};
const std::vector<Money> kBetCaps{10'000, 50'000, 100'000, 500'000};

// Rounds to whole milliseconds, so 0.15 seconds gives 150.
qint64 milliseconds(Seconds seconds) { return qRound64(seconds * 1000); }

// Ranks from the fourth down get an empty object, so a leaderboard entry has its gift field at any
// rank.
ParamObject gift(int rank) {
  if (rank == 1) return ParamObject().Put("card", 1).Put("chip", 2'000'000);
  if (rank == 2) return ParamObject().Put("wheel", 3).Put("chip", 1'000'000);
  if (rank == 3) return ParamObject().Put("wheel", 1);
  return {};
}

}  // namespace

Tournaments::Tournaments(StandIn& server) : Feature(server) {
  server.clientSettings["application.tournaments"] = "true";
  zone.on("get_event_status", {this, &Tournaments::status});
  zone.on("join_event_request", {this, &Tournaments::games});
  zone.on("join_game_event", {this, &Tournaments::enter});
}

void Tournaments::status(Command& command) {
  // Negative once the opening has passed: at clock 100 with the opening at 60, it is -40, so time
  // is -40,000 and endtime 10,760,000 milliseconds.
  const Seconds left = opensAt - server.clock.now();
  command.reply(
      ParamObject()
          .Put("time", milliseconds(left))
          .Put("endtime", milliseconds(left + kLasts))
          .Put("alert", "Đấu trường mở lúc " + server.clock.dateTime().addSecs(qRound(left)).toString("HH:mm")));
}

// A client may count a little ahead of the opening: it is let in.
void Tournaments::games(Command& command) {
  command.reply(ParamObject().Put("event1", kWinCountGames).Put("event2", kMoneyWonGames));
}

void Tournaments::enter(Command& command) {
  const int type = command.params.GetInt("type");
  const int game = command.params.GetInt("game_id");
  // An unknown type falls through to the second list here, which is why the condition below tests
  // the type as well. Game 5 is accepted for type 1 and reported for type 2.
  const std::vector<int>& offered = type == kWinCount ? kWinCountGames : kMoneyWonGames;
  if ((type != kWinCount && type != kMoneyWon) || std::ranges::find(offered, game) == offered.end()) {
    return server.controls.reportError("A tournament game that is not on offer");
  }
  // Replaces the whole entry, so a later choice overrides the earlier one.
  entry(command.account()) = {{"type", type}, {"game", game}};
  waitingRoom(game).join(command.player);
  ParamObject reply;
  reply.Put("type", type).Put("mine", Money{0});
  if (type == kMoneyWon) reply.Put("betting_money", kBetCaps);
  command.reply(reply);
}

// Indexing the map makes an empty slot for a new game, and the reference fills that same slot. The
// room is built and its handlers are registered once; later players share it.
Room& Tournaments::waitingRoom(int game) {
  std::unique_ptr<Room>& room = waitingRooms[game];
  if (room) return *room;
  room = std::make_unique<Room>(zone.newRoomId(), Room::Kind::Lobby, QString("tournament %1").arg(game));
  room->on("leaderboard", {this, &Tournaments::leaderboard});
  room->on("start_game_event", {this, &Tournaments::startPlay});
  return *room;
}

// The bots lead; the player has no score yet.
void Tournaments::leaderboard(Command& command) {
  const int board = command.params.GetInt("top_type");
  const bool moneyWon = entry(command.account()).value("type", kMoneyWon) == kMoneyWon;
  const std::vector<Account*> bots = world.bots();
  const int places = std::min<int>(board == kDay ? 5 : 8, static_cast<int>(bots.size()));
  ParamArray leaders;
  for (int rank = 1; rank <= places; ++rank) {
    ParamObject leader;
    leader.Put("username", bots[rank - 1]->name).Put("gift", gift(rank));
    // Falls evenly with rank, so there are no ties. Five places on the day board give 5 down to 1,
    // or 6,250,000 down to 1,250,000 chips; eight places on another board give 32 down to 4.
    const int lead = (places - rank + 1) * (board == kDay ? 1 : 4);
    moneyWon ? leader.Put("value", Money{lead} * 1'250'000) : leader.Put("value", lead);
    leaders.Add(leader);
  }
  command.reply(ParamObject().Put("type", board).Put("leaderboard", leaders).Put("mine", Money{0}).Put("mine_rank", 0));
}

// The fullest open table whose bet keeps to the cap, or the Tài xỉu room.
void Tournaments::startPlay(Command& command) {
  const int game = entry(command.account()).value("game", 0);
  const bool moneyWon = entry(command.account()).value("type", kMoneyWon) == kMoneyWon;
  // The cap must be present for the money kind and absent for the win-count kind; either mismatch
  // is reported and nobody is seated.
  if (moneyWon != command.params.ContainKey("max_bet_money")) {
    return server.controls.reportError("A bet cap that does not match the tournament's kind");
  }
  const Money cap = command.params.GetLong("max_bet_money");
  const auto seated = [&](int roomId) {
    command.player.send("7", ParamObject().Put("rid", roomId).Put("gid", game).Put("is_room_event", true));
  };
  if (game == kTaiXiu) {
    TaiXiuRoom& room = server.feature<TaiXiuRoom>();
    room.seat(command.player);
    return seated(room.id);
  }
  CardTable* best = nullptr;
  for (CardTable* table : server.feature<Lobby>().tablesOf(game)) {
    // A cap of zero or less sets no limit on the bet, but the player's chips must still meet the
    // table's requirement.
    const bool fits = !table->isFull() && !table->isPlaying() && table->setup.password.isEmpty() &&
                      (cap <= 0 || table->setup.bet <= cap) && command.account().chip >= table->setup.required;
    // Only a strictly fuller table replaces the choice: with 2, 3 and 3 players, the second table
    // wins.
    if (fits && (!best || table->players().size() > best->players().size())) best = table;
  }
  if (!best) return command.refuse(kNoSuitableTable);
  best->sit(command.player);
  seated(best->id);
}

}  // namespace veska::standin
