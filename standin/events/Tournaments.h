// The arena tournament: it opens a while after the stand-in starts, and seats its players at the
// ordinary tables of its games. The leaderboards are the bots'.
#pragma once

#include <map>
#include <memory>

#include "standin/StandIn.h"

namespace veska::standin {

class Tournaments : public Feature {
 public:
  static constexpr Seconds kOpensAfter = 60;
  static constexpr Seconds kLasts = 3 * 3600;
  static constexpr int kTaiXiu = 3;

  explicit Tournaments(StandIn& server);

  // On the stand-in's clock.
  Seconds opensAt = kOpensAfter;

 private:
  void status(Command& command);
  void games(Command& command);
  void enter(Command& command);
  void leaderboard(Command& command);
  void startPlay(Command& command);

  Room& waitingRoom(int game);
  // The player's kind and game, from the last game chosen.
  Json& entry(Account& account) { return account.section("tournament"); }

  std::map<int, std::unique_ptr<Room>> waitingRooms;
};

}  // namespace veska::standin
