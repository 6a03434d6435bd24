// Thirteen cards in the order of their arrangement, and what that arrangement is worth.
#pragma once

#include "rooms/maubinh/MBUtils.h"

namespace veska {

// Rows are counted from 0 here: the first five cards, the next five, the last three.
inline constexpr int kMBRows = 3;
inline constexpr int kMBRowLength = 5;
inline constexpr int kMBCards = MBUtils::kHandSize;

struct MBVerdict {
  enum class Status { Unknown, Rows, InstantWin, Invalid };

  // Unknown unless the hand is thirteen different cards.
  static MBVerdict of(const Cards& hand) {
    if (hand.size() != kMBCards || validCards(hand) != hand) return {};
    const CardInfos cards = cardInfos(hand);
    MBVerdict verdict{.win = MBUtils::getTypeImmediateWin(cards)};
    std::ranges::transform(MBUtils::rowsOf(cards), verdict.rows.begin(), MBUtils::getTypeRow);
    verdict.status = MBUtils::isValidArrangement(cards) ? Status::Rows : Status::Invalid;
    if (verdict.win != MBTypeImmediate::NONE) verdict.status = Status::InstantWin;
    return verdict;
  }

  Status status = Status::Unknown;
  MBTypeImmediate win = MBTypeImmediate::NONE;
  std::array<MBType, kMBRows> rows{};
};

// What a card view shows at a place of the hand: -1, its back, where the server gave no card.
inline CardId cardAt(const Cards& hand, int place) {
  return place < std::ssize(hand) && isCardId(hand[place]) ? hand[place] : -1;
}

}  // namespace veska
