// Visits every hand of a given size that one deck holds.
#pragma once

#include "core/cards/CardInfos.h"

namespace veska {

// The 2.6 million hands of five cards would take minutes under the sanitizers.
inline constexpr bool kCanVisitEveryFiveCardHand = !__has_feature(address_sanitizer);

template <class Visit>
void forEveryHand(std::size_t size, const Visit& visit) {
  CardInfos hand;
  const auto extend = [&](const auto& self, CardId from) -> void {
    if (hand.size() == size) return visit(hand);
    for (CardId card = from; card < kDeckSize; ++card) {
      hand.push_back(BaseCardInfo::Get(card));
      self(self, card + 1);
      hand.pop_back();
    }
  };
  extend(extend, 0);
}

}  // namespace veska
