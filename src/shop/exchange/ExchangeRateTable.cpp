/*
 * Reads the gold prices of cards and chip packs from a reply and works out which VIP level a
 * card's lock should name. Allowances and cards are rebuilt together, so they always have the same
 * length.
 */
#include "shop/exchange/ExchangeRateTable.h"

namespace veska {

void ExchangeRateTable::update(const JSONNode& reply) {
  const JSONNode toCard = reply["gold_to_card"];
  if (toCard["provider"].size() > 0) {
    providers.clear();
    cards.clear();
    highestCardByVipLevel.clear();
    for (const JSONNode& provider : toCard["provider"]) providers << provider.text();
    for (const auto& [faceValue, gold] : toCard["rate"].members()) {
      // Pushed before the card, so cards.size() is still this entry's index; a missing entry
      // allows nothing.
      highestCardByVipLevel.push_back(reply["vip_exchange_card"][static_cast<int>(cards.size())].toInt().value_or(0));
      cards.push_back({.gold = gold.asInt(), .value = faceValue.toInt()});
    }
  }
  chipPacks.clear();
  for (const auto& [gold, chips] : reply["gold_to_chip"].members()) {
    chipPacks.push_back({.gold = gold.toInt(), .value = chips.asInt()});
  }
  isRequested = true;
}

// With allowances of 10,000, 50,000 and 100,000, a card of 50,000 shows level 2 to a VIP 1 player
// and no lock to a VIP 3 player.
std::optional<int> ExchangeRateTable::lockOfCard(int index, int vipLevel) const {
  const auto allowsCard = [value = cards.at(index).value](int highest) { return highest >= value; };
  // A level beyond the table has the last level's allowance.
  const int level = std::min(vipLevel, static_cast<int>(highestCardByVipLevel.size()));
  if (level > 0 && allowsCard(highestCardByVipLevel[level - 1])) return {};

  const auto lowest = std::ranges::find_if(highestCardByVipLevel, allowsCard);
  if (lowest != highestCardByVipLevel.end()) return lowest - highestCardByVipLevel.begin() + 1;
  return level > 0 ? std::optional(index + 1) : std::nullopt;
}

}  // namespace veska
