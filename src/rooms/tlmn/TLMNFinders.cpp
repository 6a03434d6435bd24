/*
 * Finds the combinations a set of cards contains: equal values, consecutive pairs and straights.
 * The searches go by value and keep the order of the cards they are given, so a sorted hand yields
 * its lowest candidates first. Straights are the costly case, since each value may offer several
 * cards; StraightWalk steps through those mixes and getStraight caps their number.
 */
#include <iterator>
#include <set>

#include "rooms/tlmn/TLMNUtilities.h"

namespace veska::TLMNUtilities {
namespace {

// Four cards in each of the four later values of a five-card straight would make 256 mixes for one
// starting card; the walk ends at 100.
constexpr std::size_t kMostStraightsPerCard = 100;

template <class Predicate>
Cards cardsWhere(const Cards& cards, Predicate wanted) {
  Cards found;
  std::ranges::copy_if(cards, std::back_inserter(found), wanted);
  return found;
}

bool hasPairsFrom(const Cards& cards, int firstValue, int length) {
  for (int value = firstValue; value < firstValue + length; ++value) {
    if (cardsOfValue(cards, value).size() < 2) return false;
  }
  return true;
}

Cards findPairsInSequence(const Cards& cards, int length) {
  std::set<int> covered;
  for (CardId card : cards) {
    const int first = valueOf(card);
    // A covered value starts no new run. In ascending order, pairs of threes to sixes with length
    // 3 cover threes to fives, and the sixes stay out.
    if (covered.contains(first) || !hasPairsFrom(cards, first, length)) continue;
    for (int value = first; value < first + length; ++value) covered.insert(value);
  }

  Cards found;
  for (CardId card : cards) {
    // Counting what was already taken keeps a triple or four of a kind down to its first two
    // cards.
    if (covered.contains(valueOf(card)) && cardsOfValue(found, valueOf(card)).size() < 2) found.push_back(card);
  }
  return found;
}

// Walks through ways to take one card from each group, from the last cards towards the first.
class StraightWalk {
 public:
  explicit StraightWalk(std::vector<Cards> valueGroups) : groups(std::move(valueGroups)) { rewindAfter(0); }

  Cards current() const {
    Cards straight;
    for (int group = 0; group <= last; ++group) straight.push_back(groups[group][taken[group]]);
    return straight;
  }

  // False when the walk is over.
  bool advance() {
    int group = last;
    while (group > 0 && taken[group] == 0) --group;
    if (group == 0) return false;

    --taken[group];
    // Past the pivot the later groups start over only when this one reaches its first card, which is how the walk
    // passes over some mixes.
    if (group <= pivot || taken[group] == 0) rewindAfter(group);
    pivot = std::min(pivot, group);
    return true;
  }

 private:
  void rewindAfter(int group) {
    while (++group <= last) taken[group] = groups[group].size() - 1;
  }

  // This must stay the first member: the initializers of the next ones read its size, and members
  // are initialised in the order of declaration.
  std::vector<Cards> groups;
  std::vector<std::size_t> taken = std::vector<std::size_t>(groups.size());
  int last = static_cast<int>(groups.size()) - 1;
  int pivot = last;  // the earliest group that has moved so far
};

}  // namespace

Cards cardsOfValue(const Cards& cards, int value) {
  return cardsWhere(cards, [value](CardId card) { return valueOf(card) == value; });
}

Cards FindTwo(const Cards& cards) { return cardsOfValue(cards, kTwo); }

Cards FindFourOfAKind(const Cards& cards) {
  return cardsWhere(cards, [&](CardId card) { return cardsOfValue(cards, valueOf(card)).size() == 4; });
}

Cards FindThreePairInSequence(const Cards& cards) { return findPairsInSequence(cards, 3); }
Cards FindFourPairInSequence(const Cards& cards) { return findPairsInSequence(cards, 4); }

std::optional<Cards> getPairSequence(const Cards& playerCard, CardId minCard, int sequenceLeng) {
  if (isTwo(minCard) || !hasPairsFrom(playerCard, valueOf(minCard), sequenceLeng)) return std::nullopt;
  Cards sequence;
  for (int step = 0; step < sequenceLeng; ++step) {
    const Cards group = cardsOfValue(playerCard, valueOf(minCard) + step);
    sequence.insert(sequence.end(), group.begin(), group.begin() + 2);
  }
  return sequence;
}

std::vector<Cards> GetAllPairSequence(const Cards& playerCard, int sequenceLeng) {
  std::vector<Cards> sequences;
  for (CardId card : playerCard) {
    // A value held three times starts the same sequence three times; duplicates are not removed.
    if (auto sequence = getPairSequence(playerCard, card, sequenceLeng)) sequences.push_back(std::move(*sequence));
  }
  return sequences;
}

std::vector<Cards> getStraight(const Cards& playerCard, CardId minCard, int straightLeng) {
  // The last value is the first plus the length minus one, and it has to stay below the two.
  if (valueOf(minCard) + straightLeng > kTwo) return {};
  std::vector<Cards> groups{{minCard}};
  for (int step = 1; step < straightLeng; ++step) {
    groups.push_back(cardsOfValue(playerCard, valueOf(minCard) + step));
    // StraightWalk needs at least one card in each group, because it starts from size() - 1.
    if (groups.back().empty()) return {};
  }

  std::vector<Cards> straights;
  StraightWalk walk(std::move(groups));
  do {
    straights.push_back(walk.current());
  } while (straights.size() < kMostStraightsPerCard && walk.advance());
  return straights;
}

std::vector<Cards> GetAllStraight(const Cards& playerCard, int straightLeng) {
  std::vector<Cards> straights;
  for (CardId card : playerCard) {
    std::ranges::move(getStraight(playerCard, card, straightLeng), std::back_inserter(straights));
  }
  return straights;
}

}  // namespace veska::TLMNUtilities
