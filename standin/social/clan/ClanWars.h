// Clan wars: challenges between clans for a stake from their vaults, the answer, and the history.
#pragma once

#include "standin/StandIn.h"

namespace veska::standin {

class Clans;

class ClanWars : public Feature {
 public:
  static constexpr Money kLeastStake = 1'000'000'000;
  static constexpr Seconds kTimeToFight = 300;

  explicit ClanWars(StandIn& server);

  // The duel that the clan takes part in now, or null.
  Json* current(const QString& clanId);

 private:
  void info(Command& command);
  void challenge(Command& command);
  void answer(Command& command);
  void cancel(Command& command);
  void fight(Command& command);
  void timeLeft(Command& command);
  void history(Command& command);

  // The asker's clan, when he leads it; null with the refusal sent.
  Json* ledClan(Command& command, const char* refusalKey);
  Json* duelOf(Command& command);
  void tellClan(const QString& clanId, const QString& command, const ParamObject& params);
  ParamObject describe(const Json& duel) const;
  int secondsLeft(const Json& duel) const;

  Clans& clans;
  Json& duels;
  int nextDuel = 1;
};

}  // namespace veska::standin
