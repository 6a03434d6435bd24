// Finds the melds of a Phỏm hand.
#pragma once

#include "rooms/phom/PhomUtil.h"

namespace veska::standin::phom {

// The arrangement that comes nearest to a rummy or else leaves the fewest points. Every eaten card of
// the hand must lie in a meld of its own, and `chosen` must be a meld; nothing when that cannot be.
std::optional<Combination> arrange(const Cards& hand, const Cards& eaten = {}, const Cards& chosen = {});

Cards without(Cards cards, const Cards& taken);
Cards joined(const std::vector<Cards>& lists);
// The cards that lie in no meld.
inline Cards looseCards(const Combination& hand) { return joined({hand.Waits, hand.Trashs}); }

QString toText(const Combination& hand);

}  // namespace veska::standin::phom
