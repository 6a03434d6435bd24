// The Bầu cua room's last round.
#pragma once

#include "minigames/common/DiceHistoryPanel.h"

namespace veska {

class BauCuaHistoryManager : public DiceHistoryPanel {
 public:
  explicit BauCuaHistoryManager(Node root) : DiceHistoryPanel(root, DiceSprites::animals()) {}

 private:
  QString nameOfBet(int type) const override { return TXUtil::ConvertBetTypeToStringBauCua(type); }
};

}  // namespace veska
