/*
 * Converts card ids to ace-high cards, sorts them and tests them for one suit or a run; riseByOne
 * finds a run only in cards already sorted.
 */
#include "core/cards/CardInfos.h"

#include <iterator>

namespace veska {

CardInfos cardInfos(const Cards& cards) {
  CardInfos infos;
  std::ranges::transform(cards, std::back_inserter(infos), BaseCardInfo::Get);
  return infos;
}

void SortCardsList(CardInfos& cards) {
  std::ranges::sort(cards, {}, [](const BaseCardInfo& card) { return std::pair(card.Value, card.Type); });
}

// True for an empty hand, where front() is never reached.
bool shareOneSuit(std::span<const BaseCardInfo> cards) {
  return std::ranges::all_of(cards, [&](const BaseCardInfo& card) { return card.Type == cards.front().Type; });
}

bool riseByOne(std::span<const BaseCardInfo> cards) {
  // 12, 13, 14 is a run, but 14, 2, 3 is not; equal values break one too. Hands of no card or one
  // card pass.
  const auto isGap = [](int value, int next) { return next != value + 1; };
  return std::ranges::adjacent_find(cards, isGap, &BaseCardInfo::Value) == cards.end();
}

}  // namespace veska
