/*
 * Prices losing hands and special cards in multiples of the table's bet. The variant decides
 * whether a loss costs a fixed number of bets or one for each card left, and frozen() doubles the
 * result of that same rule for a full hand.
 */
#include "standin/rooms/tlmn/TLMNStakes.h"

#include "rooms/tlmn/TLMNUtilities.h"
#include "standin/rooms/tlmn/TLMNHands.h"

namespace veska::standin {
namespace {

constexpr int kBetsForLastPlace = 2;
constexpr int kFrozenFactor = 2;
// Where one card costs a whole bet, special cards cost more to keep their weight.
constexpr int kCountingSpecialsFactor = 3;

int betsFor(TLMNSpecialCard special) {
  switch (special) {
    case TLMNSpecialCard::BLACK_TWO: return 1;
    case TLMNSpecialCard::RED_TWO: return 2;
    case TLMNSpecialCard::THREE_PAIR_SEQUENCE: return 3;
    case TLMNSpecialCard::FOUR_OF_A_KIND: return 4;
    case TLMNSpecialCard::FOUR_PAIR_SEQUENCE: return 5;
  }
  return 0;
}

}  // namespace

Money TLMNStakes::lossWith(std::size_t cardsLeft) const {
  return bet * (variant == TLMNVariant::Counting ? static_cast<Money>(cardsLeft) : kBetsForLastPlace);
}

// For thirteen cards this makes 4 bets when ranked and 26 when counting.
Money TLMNStakes::frozen() const { return kFrozenFactor * lossWith(TLMNUtilities::kHandSize); }

Money TLMNStakes::specials(const Cards& cards) const {
  int bets = 0;
  for (TLMNSpecialCard special : specialCardsOf(cards)) bets += betsFor(special);
  // A black two and a red two together cost 3 bets when ranked and 9 when counting.
  return bet * bets * (variant == TLMNVariant::Counting ? kCountingSpecialsFactor : 1);
}

}  // namespace veska::standin
