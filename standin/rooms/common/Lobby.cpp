#include "standin/rooms/common/Lobby.h"

namespace veska::standin {
namespace {

enum Refusal { kTableFull = 1, kNoSuchTable, kTooFewChips, kNoSuitableTable, kWrongPassword, kRoundRunning };

// Game id and seats: Xì tố, Mậu binh, Phỏm, the two Tiến lên, Ba cây, Liêng.
constexpr std::pair<int, int> kCardGames[] = {{1, 5}, {2, 4}, {4, 4}, {5, 4}, {6, 4}, {10, 6}, {16, 6}};
constexpr int kOrdinaryLevel = 1;
constexpr int kTwoSeatLevel = 2;
constexpr Money kHighestBet = 100'000'000;
constexpr int kReflectedThrow = 6;

QString listRecord(const CardTable& table) {
  return QStringList{QString::number(table.id),
                     QString::number(table.setup.bet),
                     QString::number(table.setup.required),
                     QString::number(table.players().size()),
                     table.setup.password.isEmpty() ? "0" : "1",
                     table.host().account.name,
                     table.isPlaying() ? "1" : "0"}
      .join('#');
}

ParamObject levelOf(const Account& account) {
  return ParamObject()
      .Put("cur_level", account.level())
      .Put("exp", account.experience)
      .Put("min_exp", Account::experienceForLevel(account.level()))
      .Put("max_exp", Account::experienceForLevel(account.level() + 1));
}

std::optional<Refusal> obstacle(const CardTable& table, const Player& player, const QString& password,
                                bool mayWatch = false) {
  if (table.isFull()) return kTableFull;
  if (table.isPlaying() && !mayWatch) return kRoundRunning;
  if (player.account.chip < table.setup.required) return kTooFewChips;
  if (!table.setup.password.isEmpty() && password != table.setup.password) return kWrongPassword;
  return std::nullopt;
}

// The player is in the table's room before the reply that opens its scene.
void place(Player& player, CardTable& table, const QString& replyName) {
  if (!table.has(player)) table.sit(player);
  player.send(replyName, ParamObject().Put("rid", table.id).Put("gid", table.setup.gameId));
}

}  // namespace

Lobby::Lobby(StandIn& server) : Feature(server) {
  for (const auto& [gameId, seats] : kCardGames)
    games[gameId] = {
        .seats = seats,
        .waitingRoom = std::make_unique<Room>(zone.newRoomId(), Room::Kind::Lobby, QString("lobby %1").arg(gameId))};
  zone.on("5", {this, &Lobby::enter});
  zone.on("4", {this, &Lobby::list});
  zone.on("3", {this, &Lobby::create});
  zone.on("7", {this, &Lobby::join});
  zone.on("121", {this, &Lobby::quickJoin});
  zone.on("130", {this, &Lobby::quickPlay});
  zone.on("110", {this, &Lobby::exit});
  zone.on("bomb", {this, &Lobby::relayThrow});
}

void Lobby::enter(Command& command) {
  const int gameId = command.params.GetInt("gid");
  if (!games.contains(gameId)) return command.refuse(kNoSuchTable);
  games.at(gameId).waitingRoom->join(command.player);
  command.reply(ParamObject().Put("gid", gameId));
}

void Lobby::list(Command& command) {
  const int level = command.params.GetInt("rlv");
  QStringList records;
  for (const CardTable* table : tablesOf(gameIdOf(command.player)))
    if (table->setup.level == level) records << listRecord(*table);
  command.reply(ParamObject().Put("rlv", level).Put("pbl", records.join('$')).Put("level", levelOf(command.account())));
}

void Lobby::create(Command& command) {
  const int gameId = gameIdOf(command.player);
  const Money bet = command.params.GetLong("bm");
  if (gameId == 0 || !games.at(gameId).makeTable || bet <= 0 || bet > kHighestBet) return command.refuse(kNoSuchTable);
  if (command.account().chip < bet * games.at(gameId).betsRequired) return command.refuse(kTooFewChips);

  const int level = command.params.GetInt("rlv") == kTwoSeatLevel ? kTwoSeatLevel : kOrdinaryLevel;
  TableSetup setup = newSetup(gameId, level, bet, command.params.GetString("pwr"));
  // Bots leave a seat for a friend, and keep away from a locked table unless they are invited.
  setup.fillTo = setup.password.isEmpty() ? std::max(2, setup.seats - 1) : 0;
  place(command.player, open(setup, 0), command.name);
}

void Lobby::join(Command& command) {
  CardTable* table = findTable(command.params.GetInt("rid"));
  if (!table) return command.refuse(kNoSuchTable);
  const auto refusal = obstacle(*table, command.player, command.params.GetString("pwr"), table->admitsWatchers());
  if (refusal && !table->has(command.player)) return command.refuse(*refusal);
  place(command.player, *table, command.name);
}

void Lobby::quickJoin(Command& command) {
  CardTable* table = bestTable(gameIdOf(command.player), command.params.GetInt("rlv"), command.player);
  if (!table) return command.refuse(kNoSuitableTable);
  command.reply();
  place(command.player, *table, "7");
}

void Lobby::quickPlay(Command& command) {
  CardTable* table = bestTable(command.params.GetInt("gid"), kOrdinaryLevel, command.player);
  if (!table) return command.refuse(kNoSuitableTable);
  place(command.player, *table, command.name);
}

// Leaves whatever the player is in: a waiting room, a table, or any other game that has no "110" of its own.
void Lobby::exit(Command& command) {
  command.player.leavePlace();
  command.reply(ParamObject().Put("uid", command.player.id).Put("chip", command.account().chip));
}

void Lobby::relayThrow(Command& command) {
  // A throw that bounced off its target is reported by the player it came back to.
  const bool reflected = command.params.GetInt("bomb_type") == kReflectedThrow;
  if (command.params.GetInt(reflected ? "sfsid_binem" : "sfsid_nem") != command.player.id)
    return server.controls.reportError("A throw in another player's name");
  if (command.player.isInGame()) command.player.place()->broadcast(command.name, command.params);
}

std::vector<CardTable*> Lobby::tablesOf(int gameId) {
  if (!games.contains(gameId) || !games.at(gameId).makeTable) return {};
  if (!std::exchange(games.at(gameId).hasBotTables, true)) openBotTables(gameId);
  std::vector<CardTable*> found;
  for (const auto& [number, entry] : tables)
    if (entry.table->setup.gameId == gameId) found.push_back(entry.table.get());
  return found;
}

CardTable& Lobby::openPrivateTable(int gameId, Money bet) {
  TableSetup setup = newSetup(gameId, kTwoSeatLevel, bet, newSecret());
  setup.fillTo = 0;
  return open(setup, 0);
}

void Lobby::seat(Player& player, CardTable& table) { place(player, table, "7"); }

CardTable* Lobby::findTable(int number) { return tables.contains(number) ? tables.at(number).table.get() : nullptr; }

// The game whose waiting room the player is in; 0 for none.
int Lobby::gameIdOf(const Player& player) const {
  for (const auto& [gameId, game] : games)
    if (game.waitingRoom->has(player)) return gameId;
  return 0;
}

// The fullest table that the player may sit down at; of equals, the first.
CardTable* Lobby::bestTable(int gameId, int level, const Player& player) {
  std::vector<CardTable*> open = tablesOf(gameId);
  std::erase_if(open,
                [&](const CardTable* table) { return table->setup.level != level || obstacle(*table, player, ""); });
  if (open.empty()) return nullptr;
  return std::ranges::max(open, {}, [](const CardTable* table) { return table->players().size(); });
}

TableSetup Lobby::newSetup(int gameId, int level, Money bet, const QString& password) {
  const int number = zone.newRoomId();
  const Game& game = games.at(gameId);
  return {.number = number,
          .gameId = gameId,
          .level = level,
          .seats = level == kTwoSeatLevel ? 2 : game.seats,
          .bet = bet,
          .required = bet * game.betsRequired,
          .password = password,
          .onDeserted = {this, [this, number] { retire(number); }}};
}

CardTable& Lobby::open(const TableSetup& setup, int bots) {
  CardTable& table = *(tables[setup.number] = {games.at(setup.gameId).makeTable(setup), bots}).table;
  for (int seat = 0; seat < bots; ++seat)
    if (Player* bot = pickIdleBot(server)) table.sit(*bot);
  return table;
}

void Lobby::openBotTables(int gameId) {
  for (const Json& entry : catalogue("rooms/common/tables.json")) {
    TableSetup setup = newSetup(gameId, entry.at("level"), entry.at("bet"), entry.value("password", QString()));
    const int bots = setup.seats - entry.at("freeSeats").get<int>();
    setup.alwaysBusy = entry.value("busy", false);
    setup.fillTo = bots + 1;
    if (open(setup, bots).players().empty()) tables.erase(setup.number);  // every bot is busy
  }
}

// Bots do not play among themselves: their table starts afresh with the same bots, so that its number goes on
// naming the people whom the room list showed; one that has lost its bots opens with others under a new number. A
// player's own table goes.
void Lobby::retire(int number) {
  OpenTable entry = std::move(tables.extract(number).mapped());
  const std::shared_ptr<CardTable> table = std::move(entry.table);
  const std::vector<Player*> bots = table->players();  // nobody else is left
  table->close();
  server.after(0, {this, [table] {}});  // the table's own code is still running: keep it until the clock next moves
  if (entry.bots == 0) return;
  if (bots.empty()) {
    TableSetup setup = table->setup;
    const TableSetup fresh = newSetup(setup.gameId, setup.level, setup.bet, setup.password);
    setup.number = fresh.number;
    setup.onDeserted = fresh.onDeserted;
    if (open(setup, entry.bots).players().empty()) tables.erase(setup.number);
    return;
  }
  CardTable& reopened = open(table->setup, 0);
  tables.at(number).bots = entry.bots;
  for (Player* bot : bots) reopened.sit(*bot);
}

}  // namespace veska::standin
