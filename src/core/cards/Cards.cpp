/*
 * Reduces ids to valid cards without repeats, so the text "3_60_3_17" gives 3 and 17.
 */
#include "core/cards/Cards.h"

#include "engine/Text.h"

namespace veska {

Cards validCards(const std::vector<int>& ids) {
  Cards cards;
  for (int id : ids) {
    if (isCardId(id) && !holds(cards, id)) cards.push_back(id);
  }
  return cards;
}

Cards parseCards(const QString& text, QChar separator) { return validCards(parseInts(text, separator)); }

}  // namespace veska
