// The records of the God of Gamblers ("thần bài") tournament, as the game server sends them.
#pragma once

#include <vector>

#include "core/net/GamePacket.h"
#include "engine/Text.h"

namespace veska::gods {

// What the list reply says of guessing.
enum class GuessingStatus { Open = 1, Started = 2, NotYet = 3 };

struct Competitor {
  static constexpr int kEliminated = -1;

  QString id;
  QString username;
  Money totalBetMoney = 0;
  int totalBetTimes = 0;
  int status = 0;
};

struct PastGuess {
  QString competitorname;
  Money betmoney = 0;
  QString created_date;
  int win_ratio = 0;
};

// A head-to-head match of the tournament.
struct Match {
  QString id;
  QString player_1_id, player_2_id;
  QString player_1_name, player_2_name;
  Money totalBetPlayer1 = 0, totalBetPlayer2 = 0;
  QString time;
  QString winner;  // a player's id once decided
};

struct PastMatchStake {
  QString playername;        // staked on
  QString resultPlayername;  // the winner; empty while undecided
  Money betmoney = 0;
  Money returnMoney = 0;  // refunded
  Money finalMoney = 0;   // received
  QString created_date;
};

std::vector<Competitor> readCompetitors(const GamePacket& packet);
std::vector<PastGuess> readGuesses(const GamePacket& packet);
std::vector<Match> readMatches(const GamePacket& packet);
std::vector<PastMatchStake> readMatchStakes(const GamePacket& packet);

}  // namespace veska::gods
