// The rules of Tiến lên ("go forward", a shedding game): card order, combinations, what beats what,
// and searching a hand for combinations.
#pragma once

#include <optional>
#include <vector>

#include "core/cards/Cards.h"

namespace veska {

// The numbers travel as "t" of a play.
enum class TLMNCardType {
  SINGLE,
  PAIR,
  THREE_OF_A_KIND,
  STRAIGHT,
  FOUR_OF_A_KIND,
  THREE_PAIR_SEQUENCE,
  FOUR_PAIR_SEQUENCE,
  NONE,
};

namespace TLMNUtilities {

inline constexpr int kHandSize = 13;
inline constexpr int kAce = 14;
inline constexpr int kTwo = 15;

// 3 to 13 for the faces 3 to king, then the ace, then the two.
constexpr int valueOf(CardId card) { return faceOf(card) < 3 ? faceOf(card) + kFacesPerSuit : faceOf(card); }
constexpr bool isTwo(CardId card) { return valueOf(card) == kTwo; }
// Card order: by value, then by suit.
constexpr bool isLower(CardId a, CardId b) {
  return valueOf(a) != valueOf(b) ? valueOf(a) < valueOf(b) : suitOf(a) < suitOf(b);
}

void SortCardsList(Cards& cards);
// Of a list that is not empty.
CardId lowestOf(const Cards& cards);
CardId highestOf(const Cards& cards);

bool IsPair(const Cards& cards);
bool IsThreeOfAKind(const Cards& cards);
bool IsFourOfAKind(const Cards& cards);
bool IsStraight(const Cards& cards);
// Unlike a straight, a pair sequence may end in twos.
bool IsThreePairSequence(const Cards& cards);
bool IsFourPairSequence(const Cards& cards);
TLMNCardType GetCardType(const Cards& cards);

// Whether a play may be laid on the cards on the table within a round.
bool beats(const Cards& play, const Cards& table);

// Whether the selection `cardsAfter` may be played on `cardsBefore`. Puts the selection in the order in which it
// is sent: ascending, except that a pair opening an ordinary round stays as it was tapped.
bool CheckSendAbility(const Cards& playerCards, const Cards& cardsBefore, Cards& cardsAfter, bool isNewRound,
                      bool isFirstGame);

// The finders do not sort: their results follow the order of the list they are given.

Cards cardsOfValue(const Cards& cards, int value);
Cards FindTwo(const Cards& cards);
Cards FindFourOfAKind(const Cards& cards);
// Two cards per value. No sequence starts from a value that an earlier one covers, so of the ascending pairs 3 to 6
// a search for three finds only 3 to 5.
Cards FindThreePairInSequence(const Cards& cards);
Cards FindFourPairInSequence(const Cards& cards);

// The first two cards of each value from that of `minCard` on; they need not include `minCard`.
std::optional<Cards> getPairSequence(const Cards& playerCard, CardId minCard, int sequenceLeng);
// One sequence for each card that has its starting value, so the same one repeats.
std::vector<Cards> GetAllPairSequence(const Cards& playerCard, int sequenceLeng);

// Straights that start with `minCard` itself, those of the last cards of each value first. Some mixes of suits
// are passed over.
std::vector<Cards> getStraight(const Cards& playerCard, CardId minCard, int straightLeng);
std::vector<Cards> GetAllStraight(const Cards& playerCard, int straightLeng);

}  // namespace TLMNUtilities
}  // namespace veska
