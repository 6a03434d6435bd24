// The price list of a Tiến lên table.
#pragma once

#include "rooms/tlmn/TLMNResultInfo.h"

namespace veska::standin {

enum class TLMNVariant {
  Ranked,    // miền Nam: play goes on until every place is taken
  Counting,  // đếm lá: the first one out is paid for every card left
};

struct TLMNStakes {
  TLMNVariant variant = TLMNVariant::Ranked;
  Money bet = 0;

  // What losing with so many cards in hand costs: last place, or each card when counting.
  Money lossWith(std::size_t cardsLeft) const;
  // What the third of four pays the second.
  Money thirdPlace() const { return bet; }
  // Cóng ("frozen"): losing without having played a card. An instant win costs the others the same.
  Money frozen() const;
  // What the twos and hàng among the cards cost when they are chopped or thối ("rotten": held at the end).
  Money specials(const Cards& cards) const;
};

}  // namespace veska::standin
