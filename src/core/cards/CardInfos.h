// Hands of the games that count the ace high, and the facts about them that no game's rules change.
#pragma once

#include <span>
#include <vector>

#include "core/cards/Cards.h"

namespace veska {

using CardInfos = std::vector<BaseCardInfo>;

CardInfos cardInfos(const Cards& cards);

// Ascending by value, then by suit.
void SortCardsList(CardInfos& cards);

bool shareOneSuit(std::span<const BaseCardInfo> cards);
// Whether each value is exactly one above the value before it.
bool riseByOne(std::span<const BaseCardInfo> cards);

}  // namespace veska
