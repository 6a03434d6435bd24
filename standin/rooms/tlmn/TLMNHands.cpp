/*
 * Judges a set of cards by itself, without turns or stakes. instantWinOf tests a dealt hand
 * against the instant wins in order of precedence, so the first match is the one reported. The
 * rest finds what is charged for: strongestBomb picks one bomb, takeBombs repeats that until none
 * is left, and specialCardsOf turns the bombs and the remaining twos into codes.
 */
#include "standin/rooms/tlmn/TLMNHands.h"

#include "rooms/tlmn/TLMNUtilities.h"

namespace veska::standin {
namespace {

using namespace TLMNUtilities;

constexpr CardId kThreeOfSpades = 2;

bool isRed(CardId card) { return suitOf(card) >= CardType::RO; }

// Three cards of a value count as one pair and four as two, so thirteen cards hold six pairs at
// most.
int countPairs(const Cards& hand) {
  std::size_t pairs = 0;
  for (int value = valueOf(kThreeOfSpades); value <= kTwo; ++value) pairs += cardsOfValue(hand, value).size() / 2;
  return static_cast<int>(pairs);
}

Cards strongestBomb(const Cards& hand) {
  if (const auto fourPairs = GetAllPairSequence(hand, 4); !fourPairs.empty()) return fourPairs.back();
  if (const Cards fours = FindFourOfAKind(hand); !fours.empty()) return cardsOfValue(hand, valueOf(fours.back()));
  if (const auto threePairs = GetAllPairSequence(hand, 3); !threePairs.empty()) return threePairs.back();
  return {};
}

// Expects a bomb: whatever is neither four of a kind nor four pairs is coded as three pairs.
TLMNSpecialCard codeOfBomb(const Cards& bomb) {
  if (IsFourOfAKind(bomb)) return TLMNSpecialCard::FOUR_OF_A_KIND;
  return IsFourPairSequence(bomb) ? TLMNSpecialCard::FOUR_PAIR_SEQUENCE : TLMNSpecialCard::THREE_PAIR_SEQUENCE;
}

}  // namespace

std::optional<TLMNInstantWin> instantWinOf(const Cards& hand, bool isFirstGame) {
  using enum TLMNInstantWin;
  const auto reds = std::ranges::count_if(hand, isRed);
  if (!GetAllStraight(hand, kHandSize - 1).empty()) return DRAGON_STRAIGHT;
  if (reds == kHandSize || std::ssize(hand) - reds == kHandSize) return SAME_COLOR;
  if (!GetAllPairSequence(hand, 5).empty()) return FIVE_PAIR_SEQUENCE;
  if (countPairs(hand) == 6) return SIX_PAIRS;
  if (isFirstGame && holds(hand, kThreeOfSpades)) {
    if (cardsOfValue(hand, valueOf(kThreeOfSpades)).size() == 4) return FOUR_THREES;
    if (getPairSequence(hand, kThreeOfSpades, 4)) return FOUR_PAIRS_WITH_THREE_OF_SPADES;
    if (getPairSequence(hand, kThreeOfSpades, 3)) return THREE_PAIRS_WITH_THREE_OF_SPADES;
  }
  if (FindTwo(hand).size() == 4) return FOUR_TWOS;
  return std::nullopt;
}

bool isBomb(const Cards& play) { return IsFourOfAKind(play) || IsThreePairSequence(play) || IsFourPairSequence(play); }

std::vector<Cards> takeBombs(Cards& hand) {
  std::vector<Cards> bombs;
  while (true) {
    // Twos are hidden from the search, so four of them are never taken as a bomb. The taking is
    // greedy: of 4 4 5 5 5 5 6 6 the fives go first as a four of a kind, and the pairs left over
    // form no sequence.
    const Cards bomb = strongestBomb(without(hand, FindTwo(hand)));
    if (bomb.empty()) return bombs;
    hand = without(hand, bomb);
    bombs.push_back(bomb);
  }
}

std::vector<TLMNSpecialCard> specialCardsOf(Cards cards) {
  std::vector<TLMNSpecialCard> codes;
  for (const Cards& bomb : takeBombs(cards)) codes.push_back(codeOfBomb(bomb));
  for (CardId two : FindTwo(cards)) codes.push_back(isRed(two) ? TLMNSpecialCard::RED_TWO : TLMNSpecialCard::BLACK_TWO);
  return codes;
}

Cards without(Cards hand, const Cards& cards) {
  std::erase_if(hand, [&](CardId card) { return holds(cards, card); });
  return hand;
}

}  // namespace veska::standin
