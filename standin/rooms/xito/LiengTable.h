// A table of Liêng: three cards and one betting round, which the last winner opens.
#pragma once

#include "standin/rooms/xito/StudTable.h"

namespace veska::standin {

class LiengTable : public StudTable {
 public:
  static constexpr int kGameId = 16;

  LiengTable(StandIn& server, TableSetup setup)
      : StudTable(server, std::move(setup), StudPot::Game::Lieng, LiengConst::MAX_HANDCARDS) {}

 private:
  void startHand() override;
  void afterBetting() override { finishHand(); }
  HandStrength strengthOf(const Cards& cards) const override;
  double confidenceOf(int seat) const override;
  void describeShowdown(ParamObject& result) const override;
};

}  // namespace veska::standin
