/*
 * Reads the server's texts into a round, or into nothing when the dice or either total is
 * unreadable.
 */
#include "minigames/common/DiceRound.h"

namespace veska {

std::optional<DiceRound> parseDiceRound(const QString& diceText, const QString& resultText, const OutcomeReader& read) {
  const std::optional<Dice> dice = TXUtil::ConvertStringToDiceResult(diceText);
  if (!dice) return {};
  // This is still a valid round: its dice are shown and kept for the history.
  if (resultText.isEmpty()) return DiceRound{*dice, {}};

  Fields fields(resultText, '#');
  DiceGameResult result{.bets = {}, .paid = fields.money(1), .balance = fields.money(2)};
  if (!fields.valid()) return {};
  for (const QString& entry : split(fields.text(0), '$')) {
    if (const std::optional<BetOutcome> bet = read(entry)) result.bets.push_back(*bet);
  }
  return DiceRound{*dice, result};
}

}  // namespace veska
