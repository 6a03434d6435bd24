// The Tài xỉu table. A side pays 1 to 1, a face 1 to 1 for each die that shows it, and a sum from
// 6 to 1 up to 60 to 1. On a triple every bet loses.
#pragma once

#include "standin/minigames/DiceRoom.h"

namespace veska::standin {

class TaiXiuRoom : public DiceRoom {
 public:
  explicit TaiXiuRoom(StandIn& server) : DiceRoom(server, "taixiu", "jlkv2", TaiXiuConst::BREAK_TIME) {}

 private:
  std::optional<int> typeOfBet(const ParamObject& bet) const override;
  QString codeOf(int type) const override { return QString::number(type); }
  int timesPaid(int type, const Dice& dice) const override;
  void onBettingSecond() override;

  void letBotBet();
};

}  // namespace veska::standin
