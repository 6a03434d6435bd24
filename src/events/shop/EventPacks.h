// The price list of the event's shop: packs of event chips, in the order of the shop's rows.
#pragma once

#include "engine/Text.h"

namespace veska {

struct EventPack {
  QString productId;    // in the store, as the web service names it
  Money amount = 0;     // event chips
  QString storePrice;   // as the web service wrote the number
  Money cardPrice = 0;  // the face value of the phone card, in đồng
};

// Nothing unless the text is a JSON array. A pack without whole numbers for its chips and card is left out.
std::optional<std::vector<EventPack>> parseEventPacks(const QString& text);

}  // namespace veska
