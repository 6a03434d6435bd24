// Clan wars: challenges between clans for a stake from their vaults, the answer, and the history.
#pragma once

#include <set>

#include "standin/StandIn.h"

namespace veska::standin {

class CardTable;
class Clans;
class Lobby;

class ClanWars : public Feature {
 public:
  static constexpr Money kLeastStake = 1'000'000'000;
  static constexpr int kTimeToFight = 300;
  static constexpr int kMatchLength = 600;
  static constexpr int kTimeToRejoin = 60;
  // How long a clan that bots lead takes to take up a challenge.
  static constexpr int kBotAnswerDelay = 10;

  explicit ClanWars(StandIn& server);

  // The duel that the clan takes part in now, or null.
  Json* current(const QString& clanId);

 private:
  void info(Command& command);
  void challenge(Command& command);
  void answer(Command& command);
  void answerForBots(const QString& duelId);
  // Names the challenged clan's fighter and starts the time to sit down; empty, or why not.
  QString accept(Json& duel, const Json& own, const Account& fighter);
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

  // A match under way: its table, and the fighters who have asked for the time since they sat down.
  struct Match {
    int table = 0;
    std::set<QString> ready;
    std::map<QString, Money> chipsAtStart;
  };

  Json* byId(const QString& duelId);
  void seatBotFighters(const Json& duel, Match& match, CardTable& table);
  std::vector<Player*> fightersAt(const Json& duel, const CardTable* table);
  void startIfReady(const QString& duelId);
  void watch(const QString& duelId);
  void finish(Json& duel, const QString& winnerClan);
  void expireIfNotFought(const QString& duelId);
  void tellBoth(const Json& duel, const QString& command, const ParamObject& params);

  Clans& clans;
  Lobby& lobby;
  Json& duels;
  std::map<QString, Match> matches;
  int nextDuel = 1;
};

}  // namespace veska::standin
