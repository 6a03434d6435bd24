// A table of Ba cây. Everybody stakes one bet, and the highest scores share the pot.
#pragma once

#include "core/cards/Cards.h"
#include "standin/rooms/common/CardTable.h"

namespace veska::standin {

// The last digit of the sum, a court card counting ten; three court cards score above everything.
int baiCaoScore(const Cards& hand);

class BaiCaoTable : public CardTable {
 public:
  static constexpr int kGameId = 10;

  using CardTable::CardTable;

 private:
  void startRound() override;
  void playerLeftRound(int seat, Player& player) override;
  void settle();

  // Decided at the deal, and booked when the cards are turned or a player leaves.
  std::map<Account*, Money> changes;
};

}  // namespace veska::standin
