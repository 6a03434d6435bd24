/*
 * Arranges a hand by trying every way to place its lowest card. `arrange` sets the chosen meld
 * aside and sorts the rest; `search` puts the first card left into each meld that starts with it,
 * then among the loose cards, and recurses on what remains. `costOf` ranks the finished
 * arrangements, and the winner's loose cards are split into `Waits` and `Trashs` at the end.
 */
#include "standin/rooms/phom/PhomHands.h"

namespace veska::standin::phom {
namespace {

// The predicate keeps a reference, so the list must outlive it.
auto isIn(const Cards& cards) {
  return [&cards](CardId card) { return holds(cards, card); };
}

// The melds whose lowest card is the first of these sorted cards.
std::vector<Cards> meldsFromFirst(const Cards& cards) {
  std::vector<Cards> melds;
  // With 5, 6, 7 and 8 in the hand this tries 5-6, 5-6-7 and 5-6-7-8, and `IsRun` decides which of
  // them count.
  for (Cards run{cards.front()}; holds(cards, run.back() + 1);) {
    run.push_back(run.back() + 1);
    if (PhomUtil::IsRun(run)) melds.push_back(run);
  }
  Cards set = cards;
  std::erase_if(set, [&](CardId card) { return faceOf(card) != faceOf(cards.front()); });
  if (PhomUtil::IsSet(set)) melds.push_back(set);
  // Three of four equal faces may do, which frees the fourth for a run. The first card stays in,
  // since it is the one being placed.
  for (std::size_t spare = 1; set.size() == 4 && spare < 4; ++spare) melds.push_back(without(set, {set[spare]}));
  return melds;
}

// No loose card costs -2 and a single one -1, so both come ahead of any score from zero up.
int costOf(const Cards& loose) {
  return loose.size() <= 1 ? static_cast<int>(loose.size()) - 2 : Combination{.Trashs = loose}.GetAllScore();
}

// Tries the lowest card in every meld and in none. The loose cards gather in `Trashs`.
void search(const Cards& left, const Cards& eaten, Combination sofar, std::optional<Combination>& best) {
  if (left.empty()) {
    if (!best || costOf(sofar.Trashs) < costOf(best->Trashs)) best = sofar;
    return;
  }
  for (const Cards& meld : meldsFromFirst(left)) {
    if (std::ranges::count_if(meld, isIn(eaten)) > 1) continue;
    Combination next = sofar;
    (PhomUtil::IsRun(meld) ? next.Runs : next.Sets).push_back(meld);
    search(without(left, meld), eaten, next, best);
  }
  // An eaten card may not stay loose, so this branch is dead. If all branches die, `best` stays
  // empty and `arrange` returns nothing.
  if (holds(eaten, left.front())) return;
  sofar.Trashs.push_back(left.front());
  search(without(left, {left.front()}), eaten, sofar, best);
}

// Two cards that a third would make a meld of ("cạ").
bool arePartners(CardId a, CardId b) {
  return a != b && (faceOf(a) == faceOf(b) || (suitOf(a) == suitOf(b) && std::abs(a - b) <= 2));
}

QString toText(const std::vector<Cards>& melds) {
  QStringList texts;
  for (const Cards& meld : melds) texts << joinInts(meld, '_');
  return texts.join(',');
}

}  // namespace

std::optional<Combination> arrange(const Cards& hand, const Cards& eaten, const Cards& chosen) {
  const bool canChoose = PhomUtil::IsMeld(chosen) && std::ranges::all_of(chosen, isIn(hand)) &&
                         std::ranges::count_if(chosen, isIn(eaten)) <= 1;
  if (!chosen.empty() && !canChoose) return std::nullopt;

  Cards rest = without(hand, chosen);
  std::ranges::sort(rest);
  std::optional<Combination> best;
  search(rest, eaten, {.All = hand, .ChosenMeld = chosen}, best);
  if (!best) return best;

  std::ranges::sort(best->ChosenMeld);
  // Both parts stay ascending by face, which the table's bot relies on when it discards the last
  // loose card.
  Cards loose = std::exchange(best->Trashs, {});
  std::ranges::stable_sort(loose, {}, faceOf);
  for (const CardId card : loose) {
    const bool waits = std::ranges::any_of(loose, std::bind_front(arePartners, card));
    (waits ? best->Waits : best->Trashs).push_back(card);
  }
  return best;
}

Cards without(Cards cards, const Cards& taken) {
  std::erase_if(cards, isIn(taken));
  return cards;
}

Cards joined(const std::vector<Cards>& lists) {
  Cards cards;
  for (const Cards& list : lists) cards.insert(cards.end(), list.begin(), list.end());
  return cards;
}

QString toText(const Combination& hand) {
  return QStringList{joinInts(hand.All, '_'), joinInts(hand.ChosenMeld, '_'), toText(hand.Runs),
                     toText(hand.Sets),       joinInts(hand.Waits, '_'),      joinInts(hand.Trashs, '_')}
      .join('#');
}

}  // namespace veska::standin::phom
