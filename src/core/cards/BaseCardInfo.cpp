/*
 * Derives the ace-high view of a card: id 13 gives value 14 and CHUON.
 */
#include "core/cards/BaseCardInfo.h"

namespace veska {

BaseCardInfo BaseCardInfo::Get(CardId id) {
  constexpr int kAceHigh = 14;
  return {.Id = id, .Value = faceOf(id) == 1 ? kAceHigh : faceOf(id), .Type = suitOf(id)};
}

}  // namespace veska
