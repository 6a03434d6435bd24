/*
 * Turns the web service's price list into packs, dropping unusable entries singly; packs after a
 * dropped one move up a row.
 */
#include "events/shop/EventPacks.h"

#include "engine/JSONNode.h"

namespace veska {

std::optional<std::vector<EventPack>> parseEventPacks(const QString& text) {
  const JSONNode list = JSONNode::Parse(text);
  if (!list.isArray()) return {};
  std::vector<EventPack> packs;
  for (const JSONNode& pack : list) {
    const auto amount = pack["amount"].toLong(), card = pack["card"].toLong();
    // For chips and card, only an unreadable number drops the pack; a 0 passes.
    if (!amount || !card || !pack["inapp"].toDouble()) continue;
    packs.push_back({pack["inapp_id"].text(), *amount, pack["inapp"].text(), *card});
  }
  return packs;
}

}  // namespace veska
