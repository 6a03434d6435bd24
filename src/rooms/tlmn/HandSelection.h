// The own Tiến lên hand and which of its cards are lifted: what a tap selects, with or without the quick choice.
#pragma once

#include "rooms/tlmn/TLMNUtilities.h"

namespace veska {

// What the room knows at the moment of a tap.
struct TLMNTurn {
  Cards currentCards;  // the last play on the table
  bool isNewRound = false;
  bool isFirstGame = false;
  bool isOnMyTurn = false;
  bool isQuickChoice = true;
};

class HandSelection {
 public:
  HandSelection() = default;
  explicit HandSelection(Cards hand);

  // In ascending card order.
  const Cards& cards() const { return hand; }
  // In the order of selection.
  const Cards& currentSelectCards() const { return selection; }
  bool isSelected(CardId card) const { return holds(selection, card); }

  // One tap. False when the card is not in the hand, and nothing happened.
  bool PickCard(CardId card, const TLMNTurn& turn);
  // Lifts a card of the hand, or puts it down again.
  void SelectCard(CardId card);
  void UnselectAllCards() { selection.clear(); }

  // Moves the selection on to a card above the table's first.
  void SelectSingleCard(const TLMNTurn& turn);
  // In a new round, taps every selected card.
  void RecommendCards(const TLMNTurn& turn);

  // Whether the selection may be played; leaves it in the order in which it is sent.
  bool CheckSendAbility(const TLMNTurn& turn);
  // The server accepted a play: its cards leave the hand and the selection empties.
  void remove(const Cards& played);

 private:
  void quickPickCard(CardId card, const Cards& table);
  void pickChop(CardId card, bool threePairsWillDo);
  void pickStraight(CardId card, const Cards& table);
  bool pickSameValue(CardId card, std::size_t count);
  bool pickPairSequence(CardId cardMustContain, int numPairSequence);
  void tapSelectedCards(const TLMNTurn& turn);
  std::optional<CardId> firstIdAbove(int value) const;

  Cards hand;
  Cards selection;
};

}  // namespace veska
