// What a Tiến lên hand is worth by itself: whether it wins on the deal, and its twos and hàng ("goods": a four of a
// kind or a pair sequence, the plays that chop a two).
#pragma once

#include <optional>
#include <vector>

#include "rooms/tlmn/TLMNResultInfo.h"

namespace veska::standin {

std::optional<TLMNInstantWin> instantWinOf(const Cards& hand, bool isFirstGame);

bool isBomb(const Cards& play);
// Takes the hand's hàng out of it, the strongest first. Twos stay, because they are charged one by one.
std::vector<Cards> takeBombs(Cards& hand);

// Every two and hàng among the cards, each card counting once.
std::vector<TLMNSpecialCard> specialCardsOf(Cards cards);

Cards without(Cards hand, const Cards& cards);

}  // namespace veska::standin
