// The bets of Tài xỉu (over or under with three dice), in the server's numbering.
#pragma once

#include "minigames/common/DiceRound.h"

namespace veska::TaiXiuRules {

// Xỉu, Tài, the six faces and the sums 4..17.
std::vector<int> betTypes();
bool isBetType(int type);
int typeOfSum(int sum);
// None for a triple.
std::vector<int> winningTypes(const Dice& dice);

// Nothing when the text is malformed or names a type that the table lacks.
std::optional<BetList> readStakes(const QString& text);
// "type:stake:won"
std::optional<BetOutcome> readOutcome(const QString& entry);

}  // namespace veska::TaiXiuRules
