// A table of Xì tố: the pick of the open card, then three more cards with a betting round after each.
#pragma once

#include "standin/rooms/xito/StudTable.h"

namespace veska::standin {

class XTTable : public StudTable {
 public:
  static constexpr int kGameId = 1;

  XTTable(StandIn& server, TableSetup setup);

 private:
  void startHand() override;
  void afterBetting() override;
  HandStrength strengthOf(const Cards& cards) const override;
  double confidenceOf(int seat) const override;

  void requestPick(Command& command);
  void pick(int seat, CardId card);
  void dealNextCard();
  int bestOpenCardSeat() const;

  std::map<int, Timer> picking;  // the seats that have still to pick, with their time-outs
  int cardsDealt = 0;
};

}  // namespace veska::standin
