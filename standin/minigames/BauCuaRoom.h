// The Bầu cua table. A face pays 1 to 1 for each die that shows it, and a pair 5 to 1.
#pragma once

#include "minigames/baucua/BauCuaRules.h"
#include "standin/minigames/DiceRoom.h"

namespace veska::standin {

class BauCuaRoom : public DiceRoom {
 public:
  explicit BauCuaRoom(StandIn& server) : DiceRoom(server, "baucua", "jbcv2", kBreakTime) {}

 private:
  static constexpr int kBreakTime = 11;
  static constexpr int kPairOdds = 5;

  std::optional<int> typeOfBet(const ParamObject& bet) const override {
    return BauCuaRules::typeOfCode(bet.GetString("i"));
  }
  QString codeOf(int type) const override { return BauCuaRules::betCode(type); }
  int timesPaid(int type, const Dice& dice) const override {
    if (std::ranges::count(BauCuaRules::winningTypes(dice), type) == 0) return 0;
    return 1 + (BauCuaRules::isPair(type) ? kPairOdds : static_cast<int>(std::ranges::count(dice, type)));
  }
};

}  // namespace veska::standin
