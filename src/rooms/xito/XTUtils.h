// Labels a hand of Xì tố (five-card stud): its type, and which cards make that type. The server picks the winner.
#pragma once

#include <array>

#include "core/cards/CardInfos.h"

namespace veska {

// The number is also the index of the type's picture.
enum class XTType {
  HIGH_CARD,
  PAIR,
  TWO_PAIRS,
  THREE_OF_A_KIND,
  STRAIGHT,
  FLUSH,
  FULL_HOUSE,
  FOUR_OF_A_KIND,
  STRAIGHT_FLUSH,
};

namespace XTUtils {

inline constexpr std::size_t kHandSize = 5;

// By position in the hand's own order; true is lit.
using LitCards = std::array<bool, kHandSize>;

// The ace is high only, so A-2-3-4-5 is no straight.
XTType getCardsType(CardInfos hand);
LitCards GetIndexSuccess(XTType type, const CardInfos& hand);

// The ordered pairs of cards that have one value: 2 for a pair, 6 for a three, 12 for a four.
int CountSameCard(const CardInfos& cards);
bool isStraight(const CardInfos& sorted);
bool isFlush(const CardInfos& sorted);
bool isStraightFlush(const CardInfos& sorted);

}  // namespace XTUtils
}  // namespace veska
