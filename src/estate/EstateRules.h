// What estate items earn, are worth and cost to improve, and how their descriptions read.
#pragma once

#include "core/state/EstateItems.h"
#include "engine/OrderedMap.h"

namespace veska {

// The kinds of item, as the catalogue names them.
inline constexpr auto kHouse = "house";
inline constexpr auto kShop = "shop";
inline constexpr auto kCar = "car";

// A map has the house on slot 0, then five shops and two cars.
inline constexpr int kHouseSlot = 0;
inline constexpr int kFirstCarSlot = 6;
inline constexpr int kEstateSlots = 8;
QString kindOfSlot(int slot);

// Level → the share of an item's price that reaching it adds. A missing level counts 0.
using UpgradeRatios = OrderedMap<int, float>;

Money revenueAt(const My_Item& item, const QString& kind, std::int64_t level);
// Also the item's full health. The service works these two out in 32-bit floats, and so must we.
Money valueAt(const My_Item& item, std::int64_t level, const UpgradeRatios& ratios);
Money upgradeGems(const My_Item& item, const QString& kind, float ratio);
Money repairChips(std::int64_t health, std::int64_t fullHealth);
float healthShare(std::int64_t health, std::int64_t fullHealth);

// A house's description: the first three of its "<p>…</p>" paragraphs, as lines.
QString XuLyChuoiThongTin(const QString& description);
// A skin's "title:text#title:text#title:text" as three lines of coloured text.
QString skinDescription(const QString& description);

}  // namespace veska
