// The bets of Bầu cua ("gourd and crab": three dice with pictures). A bet's type is its face, or for
// a pair its two faces as one number.
#pragma once

#include "minigames/common/DiceRound.h"

namespace veska::BauCuaRules {

// The twelve places in their order: fish, shrimp, gourd, deer, crab, rooster, and six pairs of them.
inline constexpr std::array kBetTypes{1, 2, 3, 4, 5, 6, 15, 42, 13, 46, 35, 62};

inline bool isPair(int type) { return type > kDieFaces; }
std::vector<int> winningTypes(const Dice& dice);

// A bet as it is sent: "3", or "4:2" for a pair.
QString betCode(int type);
std::optional<int> typeOfCode(const QString& code);
// "code:stake:won"
std::optional<BetOutcome> readOutcome(const QString& entry);

}  // namespace veska::BauCuaRules
