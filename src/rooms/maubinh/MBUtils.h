// Labels and checks an arrangement of Mậu binh (thirteen cards set in three rows): row types, row order and instant
// wins. Suits never decide a comparison.
#pragma once

#include <array>

#include "core/cards/CardInfos.h"

namespace veska {

// Weakest first. The number is also the index of the row's picture.
enum class MBType {
  HIGH_CARD,
  PAIR,
  TWO_PAIRS,
  THREE_OF_A_KIND,
  STRAIGHT,
  FLUSH,
  FULL_HOUSE,
  FOUR_OF_A_KIND,
  STRAIGHT_FLUSH,
  STRAIGHT_FLUSH_LOWER,  // A-2-3-4-5
  STRAIGHT_FLUSH_UPPER,  // 10-J-Q-K-A
};

// The number is the index of the instant win's picture, not its strength.
enum class MBTypeImmediate {
  NONE,
  TWELVE_OF_BLACK_AND_ONE_RED,
  TWELVE_OF_RED_AND_ONE_BLACK,
  THREE_FLUSH,
  THREE_STRAIGHT,
  SIX_PAIRS,
  FIVE_PAIRS_AND_ONE_THREE_OF_A_KIND,
  DRAGON_STRAIGHT,  // two to ace
  SAME_COLOR,
  FOUR_THREE_OF_A_KIND,
  DRAGON_ROYALE_FLUSH,  // two to ace of one suit
};

// A `hand` is thirteen cards in arrangement order: five of row 1 (the strongest), five of row 2, three of row 3.
namespace MBUtils {

inline constexpr std::size_t kHandSize = 13;

using Rows = std::array<CardInfos, 3>;

// Each row sorted. All are empty unless the hand has thirteen cards.
Rows rowsOf(const CardInfos& hand);

MBType getTypeRow(CardInfos row);
// 1 when a is higher, -1 when b is, 0 for a tie.
int compare(CardInfos a, CardInfos b);
// Whether no row is stronger than the one before it.
bool isValidArrangement(const CardInfos& hand);

MBTypeImmediate getTypeImmediateWin(const CardInfos& hand);
// The two instant wins that depend on the arrangement.
MBTypeImmediate getTypeThreeSpecial(const CardInfos& hand);

// How many values occur exactly n + 1 times.
int countSameNumber(const CardInfos& cards, int n);
// The ace may also stand below the two, but nothing wraps around it.
bool isStraight(const CardInfos& sorted);
bool isMiniStraight(const CardInfos& sorted);
bool isFlush(const CardInfos& row);
bool isMiniFlush(const CardInfos& row);

}  // namespace MBUtils
}  // namespace veska
