/*
 * Classifies plays and decides whether one may be laid on another. A selection enters through
 * CheckSendAbility, which sorts it where the order matters and has GetCardType name it. An opening
 * is judged there, while other plays go to beats, which compares the highest cards of equal types
 * and leaves unequal types to chops.
 */
#include "rooms/tlmn/TLMNUtilities.h"

namespace veska::TLMNUtilities {
namespace {

using enum TLMNCardType;

constexpr int kShortestStraight = 3;

// Whether the cards are `length` consecutive values, each held `width` times.
bool isRun(Cards cards, int width, int length) {
  // The list is a copy, so sorting it leaves the caller's order alone.
  if (static_cast<int>(cards.size()) != width * length) return false;
  SortCardsList(cards);
  for (int i = 0; i < std::ssize(cards); ++i) {
    // With a width of 2, i / width runs 0, 0, 1, 1, 2, 2: 4 4 5 5 6 6 passes, and 4 4 5 5 5 6
    // fails at the fifth card.
    if (valueOf(cards[i]) != valueOf(cards.front()) + i / width) return false;
  }
  return true;
}

// The plays that beat a combination of another type.
bool chops(TLMNCardType play, const Cards& table) {
  const bool fourOrBetter = play == FOUR_OF_A_KIND || play == FOUR_PAIR_SEQUENCE;
  switch (GetCardType(table)) {
    // Three pairs in sequence beat a single two but not a pair of twos.
    case SINGLE: return isTwo(table.front()) && (fourOrBetter || play == THREE_PAIR_SEQUENCE);
    case PAIR: return isTwo(table.front()) && fourOrBetter;
    case THREE_PAIR_SEQUENCE: return fourOrBetter;
    case FOUR_OF_A_KIND: return play == FOUR_PAIR_SEQUENCE;
    default: return false;
  }
}

}  // namespace

void SortCardsList(Cards& cards) { std::ranges::sort(cards, isLower); }
CardId lowestOf(const Cards& cards) { return std::ranges::min(cards, isLower); }
CardId highestOf(const Cards& cards) { return std::ranges::max(cards, isLower); }

bool IsPair(const Cards& cards) { return isRun(cards, 2, 1); }
bool IsThreeOfAKind(const Cards& cards) { return isRun(cards, 3, 1); }
bool IsFourOfAKind(const Cards& cards) { return isRun(cards, 4, 1); }
bool IsThreePairSequence(const Cards& cards) { return isRun(cards, 2, 3); }
bool IsFourPairSequence(const Cards& cards) { return isRun(cards, 2, 4); }

bool IsStraight(const Cards& cards) {
  const int length = static_cast<int>(cards.size());
  // The length is tested first because highestOf needs a card. Queen, king, ace passes as 12, 13,
  // 14; king, ace, two is refused for its two.
  return length >= kShortestStraight && !isTwo(highestOf(cards)) && isRun(cards, 1, length);
}

TLMNCardType GetCardType(const Cards& cards) {
  if (cards.size() == 1) return SINGLE;
  if (IsPair(cards)) return PAIR;
  if (IsThreeOfAKind(cards)) return THREE_OF_A_KIND;
  if (IsStraight(cards)) return STRAIGHT;
  if (IsFourOfAKind(cards)) return FOUR_OF_A_KIND;
  if (IsThreePairSequence(cards)) return THREE_PAIR_SEQUENCE;
  if (IsFourPairSequence(cards)) return FOUR_PAIR_SEQUENCE;
  return NONE;
}

bool beats(const Cards& play, const Cards& table) {
  if (play.empty() || table.empty()) return false;
  const TLMNCardType type = GetCardType(play);
  if (type != GetCardType(table)) return chops(type, table);
  if (type == STRAIGHT && play.size() != table.size()) return false;
  // Between equal values the suit of the highest card decides.
  return isLower(highestOf(table), highestOf(play));
}

bool CheckSendAbility(const Cards& playerCards, const Cards& cardsBefore, Cards& cardsAfter, bool isNewRound,
                      bool isFirstGame) {
  const bool anythingOpens = isNewRound && !isFirstGame;
  if (!anythingOpens || cardsAfter.size() > 2) SortCardsList(cardsAfter);

  const bool isCombination = GetCardType(cardsAfter) != NONE;
  if (anythingOpens) return isCombination;
  // Relies on the sort above, which puts the lowest selected card in front. An empty selection is
  // no combination, so front() is not reached.
  if (isNewRound && isCombination && !playerCards.empty() && cardsAfter.front() == lowestOf(playerCards)) return true;
  return beats(cardsAfter, cardsBefore);
}

}  // namespace veska::TLMNUtilities
