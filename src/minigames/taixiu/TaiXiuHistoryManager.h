// The Tài xỉu room's last round.
#pragma once

#include "minigames/common/DiceHistoryPanel.h"

namespace veska {

class TaiXiuHistoryManager : public DiceHistoryPanel {
 public:
  explicit TaiXiuHistoryManager(Node root) : DiceHistoryPanel(root, DiceSprites::pips()) {}

 private:
  QString nameOfBet(int type) const override { return TXUtil::ConvertBetTypeToString(TXUtil::ToClientBetType(type)); }
  // Bão, "storm": a triple.
  QString remarkOn(const Dice& dice) const override { return isTriple(dice) ? "XỔ BÃO." : ""; }
};

}  // namespace veska
