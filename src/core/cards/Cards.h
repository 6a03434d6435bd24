// Lists of cards, and reading them from what a server sent.
#pragma once

#include <QString>
#include <algorithm>
#include <vector>

#include "core/cards/BaseCardInfo.h"

namespace veska {

using Cards = std::vector<CardId>;

inline bool holds(const Cards& cards, CardId card) { return std::ranges::find(cards, card) != cards.end(); }

// The ids that name a card, each once, in the order given.
Cards validCards(const std::vector<int>& ids);

// The valid cards of a list such as "3_17_40".
Cards parseCards(const QString& text, QChar separator = '_');

}  // namespace veska
