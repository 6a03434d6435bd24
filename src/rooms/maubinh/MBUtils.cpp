/*
 * Classifies rows and whole hands of Mậu binh and compares rows. A row is first judged by its
 * repeated values, and only without any is it tested for a run and a single suit. Comparison puts
 * the type first and then a list of card values. The run tests need cards sorted upwards by value,
 * with the ace as 14; rowsOf() and getTypeRow() do that sorting themselves.
 */
#include "rooms/maubinh/MBUtils.h"

#include <compare>

namespace veska::MBUtils {
namespace {

constexpr std::size_t kRowSize = 5;
constexpr std::size_t kMiniRowSize = 3;
constexpr int kAce = 14;

// A four is never also a pair or a three.
struct Groups {
  explicit Groups(const CardInfos& cards)
      : pairs(countSameNumber(cards, 1)), threes(countSameNumber(cards, 2)), fours(countSameNumber(cards, 3)) {}

  int pairs;
  int threes;
  int fours;
};

// True for 2-5-14 as well, so it means a low ace only in cards already known to be a run.
bool hasLowAce(const CardInfos& sorted) { return sorted.front().Value == 2 && sorted.back().Value == kAce; }

// With a 2 in the row the ace is left out of the test: 2-3-4-5-14 is checked as 2-3-4-5 and
// passes. The cards must not be empty.
bool isRun(const CardInfos& sorted) {
  return riseByOne(std::span(sorted).first(sorted.size() - (hasLowAce(sorted) ? 1 : 0)));
}

MBType straightFlushType(const CardInfos& sorted) {
  if (hasLowAce(sorted)) return MBType::STRAIGHT_FLUSH_LOWER;
  return sorted.back().Value == kAce ? MBType::STRAIGHT_FLUSH_UPPER : MBType::STRAIGHT_FLUSH;
}

// What decides between two rows of one type, weightiest first. Of two lists that agree as far as the shorter one
// goes, the longer is higher, which is how five cards win a tie against three.
std::vector<int> tieBreakers(const CardInfos& sorted, MBType type) {
  std::vector<int> values;
  switch (type) {
    case MBType::TWO_PAIRS:
      // In five sorted cards, positions 3 and 1 always belong to the higher and the lower pair.
      // The rest, read upwards, let the odd card decide: 4-4-9-9-13 gives 9, 4, 4, 9, 13 and beats
      // 4-4-7-9-9 with 9, 4, 4, 7, 9.
      for (std::size_t position : {3, 1, 0, 2, 4}) {
        if (position < sorted.size()) values.push_back(sorted[position].Value);
      }
      return values;
    case MBType::THREE_OF_A_KIND:
    case MBType::FULL_HOUSE:
    case MBType::FOUR_OF_A_KIND: return {sorted[2].Value};                      // always a card of the three or four
    case MBType::STRAIGHT: return {sorted.back().Value, sorted.front().Value};  // makes A-2-3-4-5 the second highest
    case MBType::PAIR:
      // The pair's value leads, then all cards from the top: 3-8-8-11-13 gives 8, 13, 11, 8, 8, 3.
      values.push_back(std::ranges::adjacent_find(sorted, {}, &BaseCardInfo::Value)->Value);
      [[fallthrough]];
    default:
      for (auto card = sorted.rbegin(); card != sorted.rend(); ++card) values.push_back(card->Value);
      return values;
  }
}

// The pair compares its type first, so the values of MBType must rise with strength. The
// tie-breakers count only between equal types.
std::pair<MBType, std::vector<int>> strengthOf(CardInfos row) {
  SortCardsList(row);
  const MBType type = getTypeRow(row);
  return {type, tieBreakers(row, type)};
}

bool isRed(const BaseCardInfo& card) { return card.Type == CardType::RO || card.Type == CardType::CO; }

}  // namespace

// A hand of the wrong size gives three empty rows.
Rows rowsOf(const CardInfos& hand) {
  Rows rows;
  if (hand.size() != kHandSize) return rows;
  for (std::size_t position = 0; position < kHandSize; ++position) rows[position / kRowSize].push_back(hand[position]);
  for (CardInfos& row : rows) SortCardsList(row);
  return rows;
}

// Takes the cards in any order. Three cards can only be a high card, a pair or a three, because
// isStraight and isFlush demand five.
MBType getTypeRow(CardInfos row) {
  using enum MBType;
  const Groups groups(row);
  if (groups.fours > 0) return FOUR_OF_A_KIND;
  if (groups.threes > 0) return groups.pairs > 0 ? FULL_HOUSE : THREE_OF_A_KIND;
  if (groups.pairs > 0) return groups.pairs > 1 ? TWO_PAIRS : PAIR;

  SortCardsList(row);
  if (isStraight(row)) return isFlush(row) ? straightFlushType(row) : STRAIGHT;
  return isFlush(row) ? FLUSH : HIGH_CARD;
}

// Returns 1, 0 or -1 as a is higher than, equal to or lower than b.
int compare(CardInfos a, CardInfos b) {
  const auto order = strengthOf(std::move(a)) <=> strengthOf(std::move(b));
  return std::is_gt(order) - std::is_lt(order);
}

// Equal neighbouring rows are allowed. The size is tested first, so compare() never gets the empty
// rows of a wrong-sized hand.
bool isValidArrangement(const CardInfos& hand) {
  const auto [first, second, third] = rowsOf(hand);
  return hand.size() == kHandSize && compare(first, second) >= 0 && compare(second, third) >= 0;
}

MBTypeImmediate getTypeImmediateWin(const CardInfos& hand) {
  using enum MBTypeImmediate;
  if (hand.size() != kHandSize) return NONE;

  CardInfos sorted = hand;
  SortCardsList(sorted);
  const Groups groups(hand);
  const std::size_t reds = std::ranges::count_if(hand, isRed);
  // A four serves as two pairs, as long as there is a real pair too.
  const int pairs = groups.pairs > 0 ? groups.pairs + 2 * groups.fours : 0;

  // The order of the tests is the ranking, since a hand can meet several. A run of thirteen in one
  // suit is also of one colour, so it must be caught first. With one four, three pairs and a
  // three, pairs is 3 + 2 = 5, which makes five pairs and a three.
  if (riseByOne(sorted) && shareOneSuit(hand)) return DRAGON_ROYALE_FLUSH;
  if (groups.threes == 4) return FOUR_THREE_OF_A_KIND;
  if (reds == 0 || reds == kHandSize) return SAME_COLOR;
  if (riseByOne(sorted)) return DRAGON_STRAIGHT;
  if (pairs == 5 && groups.threes == 1) return FIVE_PAIRS_AND_ONE_THREE_OF_A_KIND;
  if (pairs == 6) return SIX_PAIRS;
  if (const MBTypeImmediate arranged = getTypeThreeSpecial(hand); arranged != NONE) return arranged;
  if (reds == kHandSize - 1) return TWELVE_OF_RED_AND_ONE_BLACK;
  return reds == 1 ? TWELVE_OF_BLACK_AND_ONE_RED : NONE;
}

// Depends on how the cards are arranged, unlike the other instant wins, which look at the thirteen
// cards in any order.
MBTypeImmediate getTypeThreeSpecial(const CardInfos& hand) {
  const auto [first, second, third] = rowsOf(hand);
  if (isStraight(first) && isStraight(second) && isMiniStraight(third)) return MBTypeImmediate::THREE_STRAIGHT;
  if (isFlush(first) && isFlush(second) && isMiniFlush(third)) return MBTypeImmediate::THREE_FLUSH;
  return MBTypeImmediate::NONE;
}

// Counts the values held by exactly n + 1 cards: for 7-7-7-9-9, n = 1 finds the nines and n = 2
// the sevens, so each call returns 1.
int countSameNumber(const CardInfos& cards, int n) {
  std::array<int, kAce + 1> cardsOfValue{};
  for (const BaseCardInfo& card : cards) ++cardsOfValue.at(card.Value);
  return static_cast<int>(std::ranges::count(cardsOfValue, n + 1));
}

// The size test comes first because isRun reads the front and back card.
bool isStraight(const CardInfos& sorted) { return sorted.size() == kRowSize && isRun(sorted); }
bool isMiniStraight(const CardInfos& sorted) { return sorted.size() == kMiniRowSize && isRun(sorted); }
bool isFlush(const CardInfos& row) { return row.size() == kRowSize && shareOneSuit(row); }
bool isMiniFlush(const CardInfos& row) { return row.size() == kMiniRowSize && shareOneSuit(row); }

}  // namespace veska::MBUtils
