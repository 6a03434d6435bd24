/*
 * Turns hands into lists of numbers that start with the rank and continue with tie-breakers, the
 * weightiest first. Xì tố takes its rank from XTUtils, while Liêng works out its own, which
 * liengLabel then names for the clients.
 */
#include "standin/rooms/xito/StudHands.h"

#include "rooms/xito/XTUtils.h"

namespace veska::standin {
namespace {

constexpr int kJack = 11;
constexpr int kAce = 14;

// In Liêng the diamond is above the heart.
int liengSuit(const BaseCardInfo& card) { return std::array{0, 1, 3, 2}.at(static_cast<std::size_t>(card.Type)); }

}  // namespace

HandStrength xiToStrength(const Cards& cards) {
  const CardInfos hand = cardInfos(cards);
  CardInfos byWeight = hand;
  std::ranges::sort(byWeight, std::greater(), [&](const BaseCardInfo& card) {
    // Cards that repeat come first, whatever their value: 13 5 5 is ordered 5 5 13, so the pair is
    // compared before the king.
    return std::tuple(std::ranges::count(hand, card.Value, &BaseCardInfo::Value), card.Value, card.Type);
  });

  HandStrength strength{static_cast<int>(XTUtils::getCardsType(hand))};
  for (const BaseCardInfo& card : byWeight) strength.push_back(card.Value);
  strength.push_back(static_cast<int>(byWeight.front().Type));
  return strength;
}

HandStrength liengStrength(const Cards& cards) {
  CardInfos hand = cardInfos(cards);
  SortCardsList(hand);
  const BaseCardInfo &low = hand.at(0), &middle = hand.at(1), &high = hand.at(2);
  // The hand is sorted, so equal ends mean three equal cards.
  if (low.Value == high.Value) return {kSap, high.Value};
  if (riseByOne(hand)) return {kLieng, high.Value, liengSuit(high)};
  // The ace counts 14 and fails the test above. Ranked by its three, this run stays below 2 3 4.
  if (low.Value == 2 && middle.Value == 3 && high.Value == kAce) return {kLieng, middle.Value, liengSuit(middle)};

  int points = 0;
  for (const CardId card : cards) points += std::min(faceOf(card), 10);
  // Three equal cards have already returned, so this takes any other mix of jacks, queens and
  // kings, such as J J K.
  const bool courts = low.Value >= kJack && high.Value < kAce;
  const BaseCardInfo best =
      std::ranges::max(hand, {}, [](const BaseCardInfo& card) { return std::pair(liengSuit(card), card.Value); });
  // Equal points are decided by the best suit before the card's value.
  return {courts ? int{kAnh} : points % 10, liengSuit(best), best.Value};
}

QString liengLabel(const Cards& cards) {
  switch (const int rank = liengStrength(cards).front()) {
    case kSap: return "sap";
    case kLieng: return "lieng";
    case kAnh: return "anh";
    default: return QString::number(rank);
  }
}

}  // namespace veska::standin
