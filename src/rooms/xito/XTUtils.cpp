/*
 * Names a hand by its matching values first, and by order and suit only if nothing matches.
 * getCardsType() counts the matches and sorts its own copy for the straight and flush tests.
 * GetIndexSuccess() then takes the type together with the hand in its table order and marks the
 * cards to light.
 */
#include "rooms/xito/XTUtils.h"

namespace veska::XTUtils {
namespace {

using enum XTType;
using Hand = std::span<const BaseCardInfo>;

LitCards GetIndexHighCard(Hand hand) {
  LitCards lit{};
  // For an empty hand the distance would be 0 and light a card that is not there. Among equal
  // highest values the first is lit.
  if (!hand.empty()) lit[std::ranges::max_element(hand, {}, &BaseCardInfo::Value) - hand.begin()] = true;
  return lit;
}

// A pair, two pairs, a three or a four: the cards whose value occurs again.
LitCards GetIndexMatched(Hand hand) {
  // Values 9, 4, 9, 13, 2 light positions 0 and 2.
  LitCards lit{};
  for (std::size_t i = 0; i < hand.size(); ++i)
    lit[i] = std::ranges::count(hand, hand[i].Value, &BaseCardInfo::Value) > 1;
  return lit;
}

}  // namespace

XTType getCardsType(CardInfos hand) {
  // The counts add up by group: two pairs give 2 + 2 = 4, and a full house gives 6 + 2 = 8.
  switch (CountSameCard(hand)) {
    case 2: return PAIR;
    case 4: return TWO_PAIRS;
    case 6: return THREE_OF_A_KIND;
    case 8: return FULL_HOUSE;
    case 12: return FOUR_OF_A_KIND;
    default: break;
  }
  SortCardsList(hand);
  // Tested before the other two, because such a hand would pass either of them.
  if (isStraightFlush(hand)) return STRAIGHT_FLUSH;
  if (isFlush(hand)) return FLUSH;
  return isStraight(hand) ? STRAIGHT : HIGH_CARD;
}

LitCards GetIndexSuccess(XTType type, const CardInfos& hand) {
  // Cuts a longer hand to five, so that no index runs past LitCards.
  const Hand shown(hand.data(), std::min(hand.size(), kHandSize));
  switch (type) {
    case HIGH_CARD: return GetIndexHighCard(shown);
    case PAIR:
    case TWO_PAIRS:
    case THREE_OF_A_KIND:
    case FOUR_OF_A_KIND: return GetIndexMatched(shown);
    // The remaining types need all five cards, so the whole hand is lit.
    default: return {true, true, true, true, true};
  }
}

int CountSameCard(const CardInfos& cards) {
  int matches = 0;
  for (const BaseCardInfo& a : cards) {
    // The Type test keeps a card from counting as its own match.
    for (const BaseCardInfo& b : cards) matches += a.Value == b.Value && a.Type != b.Type;
  }
  return matches;
}

// The size test keeps a shorter run, such as three cards in a row, from passing. The cards must
// already be sorted.
bool isStraight(const CardInfos& sorted) { return sorted.size() == kHandSize && riseByOne(sorted); }
bool isFlush(const CardInfos& sorted) { return sorted.size() == kHandSize && shareOneSuit(sorted); }
bool isStraightFlush(const CardInfos& sorted) { return isStraight(sorted) && isFlush(sorted); }

}  // namespace veska::XTUtils
