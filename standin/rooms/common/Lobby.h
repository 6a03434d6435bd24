// The waiting rooms of the card games, and every open table: listing, creating, joining and leaving.
#pragma once

#include <map>
#include <memory>

#include "standin/rooms/common/CardTable.h"

namespace veska::standin {

class Lobby : public Feature {
 public:
  explicit Lobby(StandIn& server);

  // Opens a game; until then its waiting room lists no tables. Sitting down takes `betsRequired` times the bet.
  template <std::derived_from<CardTable> Table>
  void addGame(int gameId, int betsRequired = 10) {
    Game& game = games.at(gameId);
    game.betsRequired = betsRequired;
    game.makeTable = [this](const TableSetup& setup) { return std::make_unique<Table>(server, setup); };
  }

  // A table of two behind a password, where no bot sits: a clan war's match. It closes once deserted.
  CardTable& openPrivateTable(int gameId, Money bet);
  // Seats the player, who is told as by "7".
  void seat(Player& player, CardTable& table);

  // By number. The tables of bots are set up when a game's tables are first asked for.
  std::vector<CardTable*> tablesOf(int gameId);
  CardTable* findTable(int number);

 private:
  struct Game {
    int seats = 0;
    std::unique_ptr<Room> waitingRoom;
    int betsRequired = 0;
    std::function<std::unique_ptr<CardTable>(const TableSetup&)> makeTable;
    bool hasBotTables = false;
  };
  struct OpenTable {
    std::unique_ptr<CardTable> table;
    int bots = 0;  // that it opened with; none for a player's own table
  };

  void enter(Command& command);
  void list(Command& command);
  void create(Command& command);
  void join(Command& command);
  void quickJoin(Command& command);
  void quickPlay(Command& command);
  void exit(Command& command);
  void relayThrow(Command& command);

  int gameIdOf(const Player& player) const;
  CardTable* bestTable(int gameId, int level, const Player& player);
  TableSetup newSetup(int gameId, int level, Money bet, const QString& password);
  CardTable& open(const TableSetup& setup, int bots);
  void openBotTables(int gameId);
  void retire(int number);

  std::map<int, Game> games;
  std::map<int, OpenTable> tables;
};

}  // namespace veska::standin
