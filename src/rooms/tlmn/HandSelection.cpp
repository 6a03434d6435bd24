/*
 * Turns taps on cards into a selection drawn from the hand. A tap either toggles one card or, when
 * the quick choice is on and there is a play to answer, replaces the selection with a combination
 * that suits the table. The candidates come from the TLMNUtilities finders. The hand is kept
 * sorted, so the first cards found of a value are the lowest.
 */
#include "rooms/tlmn/HandSelection.h"

namespace veska {

using namespace TLMNUtilities;
using enum TLMNCardType;

HandSelection::HandSelection(Cards cards) : hand(std::move(cards)) { SortCardsList(hand); }

bool HandSelection::PickCard(CardId card, const TLMNTurn& turn) {
  if (!holds(hand, card)) return false;

  const TLMNCardType tableType = GetCardType(turn.currentCards);
  // Off turn, the quick choice only fills an empty selection and later taps toggle, so a prepared
  // combination can be adjusted. On the own turn a tap proposes afresh, except that a selected
  // card tapped against a single is put down again.
  const bool startsSelection = tableType != NONE && selection.empty();
  const bool replacesSelection = turn.isOnMyTurn && !(tableType == SINGLE && isSelected(card));
  // The table's cards can outlast their round, so isNewRound decides whether there is anything to
  // answer.
  if (turn.isQuickChoice && !turn.isNewRound && (startsSelection || replacesSelection)) {
    selection.clear();
    quickPickCard(card, turn.currentCards);
  } else {
    SelectCard(card);
  }
  return true;
}

void HandSelection::SelectCard(CardId card) {
  // A result of 0 means the card was not selected. The selection therefore never holds a card
  // twice or one from outside the hand.
  if (std::erase(selection, card) == 0 && holds(hand, card)) selection.push_back(card);
}

// Only a proposal: apart from a straight, what it selects need not beat the table.
void HandSelection::quickPickCard(CardId card, const Cards& table) {
  switch (const TLMNCardType tableType = GetCardType(table)) {
    case SINGLE:
    case PAIR:
      // A lower card can answer twos only by chopping. Three consecutive pairs are tried against a
      // single two, not against a pair of them. A tapped two takes the ordinary path below.
      if (isTwo(table.front()) && !isTwo(card)) {
        pickChop(card, tableType == SINGLE);
      } else if (tableType == SINGLE) {
        selection = {card};
      } else {
        pickSameValue(card, 2);
      }
      break;
    case THREE_OF_A_KIND: pickSameValue(card, 3); break;
    case STRAIGHT: pickStraight(card, table); break;
    case FOUR_OF_A_KIND: pickChop(card, false); break;
    case THREE_PAIR_SEQUENCE:
      // A hand without three consecutive pairs has no four either, so the fallback can only find
      // four of a kind.
      if (!pickPairSequence(card, 3)) pickChop(card, false);
      break;
    case FOUR_PAIR_SEQUENCE: pickPairSequence(card, 4); break;
    case NONE: break;
  }
}

void HandSelection::pickChop(CardId card, bool threePairsWillDo) {
  if (pickSameValue(card, 4) || pickPairSequence(card, 4)) return;
  if (threePairsWillDo) pickPairSequence(card, 3);
}

void HandSelection::pickStraight(CardId card, const Cards& table) {
  for (const Cards& straight : GetAllStraight(hand, static_cast<int>(table.size()))) {
    if (holds(straight, card) && beats(straight, table)) {
      selection = straight;
      return;
    }
  }
}

// The lowest cards of the tapped value, which need not include the tapped card.
bool HandSelection::pickSameValue(CardId card, std::size_t count) {
  Cards same = cardsOfValue(hand, valueOf(card));
  if (same.size() < count) return false;
  same.resize(count);
  selection = same;
  return true;
}

// True when the hand holds any such sequence, even if none runs through the card.
bool HandSelection::pickPairSequence(CardId cardMustContain, int numPairSequence) {
  const std::vector<Cards> sequences = GetAllPairSequence(hand, numPairSequence);
  const auto found = std::ranges::find_if(sequences, [&](const Cards& cards) { return holds(cards, cardMustContain); });
  if (found != sequences.end()) selection = *found;
  return !sequences.empty();
}

void HandSelection::SelectSingleCard(const TLMNTurn& turn) {
  if (turn.currentCards.empty()) return;
  const int tableValue = valueOf(turn.currentCards.front());

  if (TLMNUtilities::CheckSendAbility(hand, turn.currentCards, selection, false, false)) {
    if (const auto next = firstIdAbove(std::max(tableValue, valueOf(selection.front())))) {
      PickCard(selection.front(), turn);
      PickCard(*next, turn);
    }
    return;
  }
  tapSelectedCards(turn);
  if (const auto first = firstIdAbove(tableValue)) PickCard(*first, turn);
}

void HandSelection::RecommendCards(const TLMNTurn& turn) {
  if (turn.isNewRound) tapSelectedCards(turn);
}

void HandSelection::tapSelectedCards(const TLMNTurn& turn) {
  // The loop runs over a copy because PickCard changes the selection, which would invalidate the
  // iterators.
  for (CardId card : Cards(selection)) PickCard(card, turn);
}

std::optional<CardId> HandSelection::firstIdAbove(int value) const {
  for (CardId card = 0; card < kDeckSize; ++card) {
    if (holds(hand, card) && valueOf(card) > value) return card;
  }
  return std::nullopt;
}

bool HandSelection::CheckSendAbility(const TLMNTurn& turn) {
  return TLMNUtilities::CheckSendAbility(hand, turn.currentCards, selection, turn.isNewRound, turn.isFirstGame);
}

void HandSelection::remove(const Cards& played) {
  std::erase_if(hand, [&](CardId card) { return holds(played, card); });
  selection.clear();
}

}  // namespace veska
