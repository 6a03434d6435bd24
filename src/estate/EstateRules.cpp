/*
 * Computes prices, earnings, health and descriptions from the arguments alone, without shared
 * state. Amounts pass through times and truncated, which keep extreme server values from
 * overflowing a product or a cast.
 */
#include "estate/EstateRules.h"

#include "engine/Markup.h"

namespace veska {
namespace {

constexpr Money kChipsPerGem = 5'000'000;
constexpr Money kPricePerRevenue = 1000;
constexpr int kDescriptionLines = 3;

// Prices and levels may be anything a server sent.
Money times(Money a, Money b) {
  Money product = 0;
  return __builtin_mul_overflow(a, b, &product) ? std::numeric_limits<Money>::max() : product;
}

Money truncated(float amount) {
  // Just under the 64-bit limit, since casting a float beyond the range is undefined. NaN needs
  // its own test because clamp would let it through.
  constexpr float kLimit = 9e18f;
  return std::isnan(amount) ? 0 : static_cast<Money>(std::clamp(amount, -kLimit, kLimit));
}

}  // namespace

QString kindOfSlot(int slot) {
  if (slot <= kHouseSlot || slot >= kEstateSlots) return kHouse;
  return slot < kFirstCarSlot ? kShop : kCar;
}

Money revenueAt(const My_Item& item, const QString& kind, std::int64_t level) {
  const Money price = kind == kCar ? times(item.gem, kChipsPerGem) : item.chip;
  // Divides before multiplying, so the fraction is lost per level: 1,500 chips at level 2 earn 2,
  // not 3.
  return times(level, price / kPricePerRevenue);
}

Money valueAt(const My_Item& item, std::int64_t level, const UpgradeRatios& ratios) {
  const Money base = item.chip != 0 ? item.chip : times(item.gem, kChipsPerGem);
  // Ratios add up and do not compound: 1,000,000 chips with 0.5 for level 2 and 0.25 for level 3
  // are worth 1,750,000 at level 3.
  float added = 0;
  for (const auto& [reached, ratio] : ratios)
    if (reached >= 1 && reached <= level) added += ratio * static_cast<float>(base);
  return addMoney(base, truncated(added));
}

Money upgradeGems(const My_Item& item, const QString& kind, float ratio) {
  if (kind == kCar) return truncated(ratio * static_cast<float>(item.gem));
  // Rounds down to whole gems: half of 12,000,000 chips is 6,000,000, which costs 1 gem.
  return truncated(ratio * static_cast<float>(item.chip)) / kChipsPerGem;
}

Money repairChips(std::int64_t health, std::int64_t fullHealth) {
  return health >= 0 && health < fullHealth ? (fullHealth - health) / 2 : 0;
}

float healthShare(std::int64_t health, std::int64_t fullHealth) {
  return fullHealth > 0 ? static_cast<float>(health) / static_cast<float>(fullHealth) : 0;
}

QString XuLyChuoiThongTin(const QString& description) {
  constexpr int kOpening = 3, kBetween = 7;  // the lengths of "<p>" and "</p><p>"
  if (!description.startsWith('<')) return description;
  QStringList lines;
  for (qsizetype start = kOpening; lines.size() < kDescriptionLines;) {
    const qsizetype end = description.indexOf('<', start);
    if (end < 0) break;
    lines << description.sliced(start, end - start);
    // After a one-letter first paragraph the search stops at index 4, and the second paragraph's
    // text starts at 11.
    start = end + kBetween;
  }
  return lines.isEmpty() ? description : lines.join('\n');
}

QString skinDescription(const QString& description) {
  QStringList lines;
  for (const QString& field : split(description, '#').mid(0, kDescriptionLines)) {
    if (!field.contains(':')) break;
    lines << "<color=red>" + escapeMarkup(field.section(':', 0, 0)) + "</color>" + escapeMarkup(field.section(':', 1));
  }
  return lines.size() == kDescriptionLines ? lines.join('\n') : escapeMarkup(description);
}

}  // namespace veska
