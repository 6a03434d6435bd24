// The God of Gamblers tournament: guesses on its winner and stakes on its matches. Its competitors are bots.
#pragma once

#include "standin/StandIn.h"

namespace veska::standin {

class Guessing : public Feature {
 public:
  static constexpr Money kMinimumGuess = 1'000'000;
  static constexpr int kWinRatio = 5;

  // 1 while guesses are taken, 2 once the tournament has begun, 3 before guessing opens; any other closes it.
  int status = 1;

  explicit Guessing(StandIn& server);

 private:
  void list(Command& command);
  void guess(Command& command);
  void guesses(Command& command);
  void matches(Command& command);
  void stake(Command& command);
  void stakes(Command& command);

  Json& competitors() { return world.section("godOfGamblers")["competitors"]; }
  Json& tournamentMatches() { return world.section("godOfGamblers")["matches"]; }
  Json* competitor(const QString& id);
  Json* match(const QString& id);
  QString now() const;
  void seed();
};

}  // namespace veska::standin
