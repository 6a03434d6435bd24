// A table of Mậu binh: it keeps each arrangement, and compares and pays when all are handed in or time is up.
#pragma once

#include "standin/rooms/common/CardTable.h"
#include "standin/rooms/maubinh/MBRules.h"

namespace veska::standin {

class MBTable : public CardTable {
 public:
  static constexpr int kGameId = 2;
  static constexpr int kBetsRequired = 20;  // leaving a full table costs 18

  MBTable(StandIn& server, TableSetup setup);

 private:
  struct Entrant {
    Player* player = nullptr;
    Cards hand;
    bool finished = false;
    std::array<int, kMBRows> rowChi{};
    int aceChi = 0;
    int totalChi = 0;
    bool swept = false;
    Money change = 0;
  };

  QString seatRecord(const Player& player) const override;
  void startRound() override;
  void playerLeftRound(int seat, Player& player) override;

  void swapCards(Command& command);
  void setFinished(int seat, bool finished);
  void watchForEnd();
  void finishRound();
  void score();
  void transfer(Entrant& loser, Entrant& winner, int chi);
  QString resultText() const;
  Seconds resultTime() const;

  std::map<int, Entrant> entrants;  // by seat; empty between rounds
  Timer earlyEnd;
};

}  // namespace veska::standin
