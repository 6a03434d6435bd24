/*
 * Turns the God of Gamblers replies of the game server into plain records, with a separate
 * function for each list. Each function looks up its list in the packet by key, copies the fields
 * of each entry and returns the records by value in the order in which they were sent. Nothing
 * here keeps state or judges the values; ThanBaiDoanController calls these functions when a reply
 * arrives and builds its rows from the result.
 */
#include "events/gods/GodOfGamblers.h"

namespace veska::gods {

std::vector<Competitor> readCompetitors(const GamePacket& packet) {
  std::vector<Competitor> competitors;
  for (const ParamObject& entry : packet.GetObjects("competitors")) {
    // Designated initializers have to follow the order in which the struct declares its fields, so
    // a field moved in the header must be moved here too.
    competitors.push_back({.id = entry.GetString("id"),
                           .username = entry.GetString("username"),
                           .totalBetMoney = entry.GetLong("totalBetMoney"),
                           .totalBetTimes = entry.GetInt("totalBetTimes"),
                           .status = entry.GetInt("status")});
  }
  return competitors;
}

std::vector<PastGuess> readGuesses(const GamePacket& packet) {
  std::vector<PastGuess> guesses;
  for (const ParamObject& entry : packet.GetObjects("history")) {
    guesses.push_back({.competitorname = entry.GetString("competitorname"),
                       .betmoney = entry.GetLong("betmoney"),
                       .created_date = entry.GetString("created_date"),
                       .win_ratio = entry.GetInt("win_ratio")});
  }
  return guesses;
}

std::vector<Match> readMatches(const GamePacket& packet) {
  std::vector<Match> matches;
  for (const ParamObject& entry : packet.GetObjects("matchcompetitors")) {
    // The winner is kept as the raw id from the packet, and the match row finds out who won by
    // comparing it with the two player ids.
    matches.push_back({.id = entry.GetString("id"),
                       .player_1_id = entry.GetString("player_1_id"),
                       .player_2_id = entry.GetString("player_2_id"),
                       .player_1_name = entry.GetString("player_1_name"),
                       .player_2_name = entry.GetString("player_2_name"),
                       .totalBetPlayer1 = entry.GetLong("totalBetPlayer1"),
                       .totalBetPlayer2 = entry.GetLong("totalBetPlayer2"),
                       .time = entry.GetString("time"),
                       .winner = entry.GetString("winner")});
  }
  return matches;
}

std::vector<PastMatchStake> readMatchStakes(const GamePacket& packet) {
  std::vector<PastMatchStake> stakes;
  for (const ParamObject& entry : packet.GetObjects("betting")) {
    stakes.push_back({.playername = entry.GetString("playername"),
                      .resultPlayername = entry.GetString("resultPlayername"),
                      .betmoney = entry.GetLong("betmoney"),
                      .returnMoney = entry.GetLong("returnMoney"),
                      .finalMoney = entry.GetLong("finalMoney"),
                      .created_date = entry.GetString("created_date")});
  }
  return stakes;
}

}  // namespace veska::gods
