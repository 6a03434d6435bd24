// What gold buys: phone cards and packs of chips.
#pragma once

#include <QStringList>
#include <vector>

#include "engine/JSONNode.h"

namespace veska {

struct ExchangeRateTable {
  struct Offer {
    int gold = 0;
    int value = 0;  // a card's face value, or a pack's chips
  };

  // Takes over a reply. One without carriers leaves the cards as they were.
  void update(const JSONNode& reply);
  // The VIP level to show on a card's lock; none when the card is not locked.
  std::optional<int> lockOfCard(int index, int vipLevel) const;

  bool isRequested = false;  // a reply has been read
  QStringList providers;
  std::vector<Offer> cards;
  std::vector<int> highestCardByVipLevel;  // from level 1
  std::vector<Offer> chipPacks;
};

}  // namespace veska
