// A finished round of a dice room, as the server words it: the dice, and what the player's bets came to.
#pragma once

#include <functional>

#include "minigames/common/TXUtil.h"

namespace veska {

struct BetOutcome {
  int type;  // as the server names the bet place
  Money stake;
  Money won;  // the stake included; 0 for a lost bet

  bool operator==(const BetOutcome&) const = default;
};

struct DiceGameResult {
  std::vector<BetOutcome> bets;
  Money paid = 0;
  Money balance = 0;
};

struct DiceRound {
  Dice dice;
  std::optional<DiceGameResult> result;  // nothing when the player did not bet
};

// Each game words a bet in its own way. Nothing for an entry that is malformed or names no place.
using OutcomeReader = std::function<std::optional<BetOutcome>(const QString& entry)>;

// "2_5_5" and "entry$entry#paid#balance". An unreadable entry is left out, as the totals do not depend on it.
std::optional<DiceRound> parseDiceRound(const QString& diceText, const QString& resultText, const OutcomeReader& read);

}  // namespace veska
