// The cards of a Phỏm table, with their tints and notice marks, and the pile from which they are drawn.
#pragma once

#include "rooms/common/Deck.h"

namespace veska {

namespace PhomColor {
inline constexpr QColor TransparentColor(0, 0, 0, 0);
inline constexpr QColor EatenCardColor(255, 255, 0, 100);
inline constexpr QColor DrawnCardColor(0, 255, 0, 100);
inline constexpr QColor DiscardedCardColor(0, 0, 0, 120);
inline constexpr QColor LastDiscardedCardColor(0, 0, 0, 60);
}  // namespace PhomColor

class PhomDeck : public Deck {
 public:
  // Every card outside the own hand has this scale.
  static constexpr double kTableScale = 0.7;

  PhomDeck(Node root, Node DeckZone) : Deck(root, "rooms/phom/PhomCard.qml"), DeckZone(DeckZone) {}

  void onCardTap(const Callback<CardId>& handler);

  // Moves the cards to the end of a zone, in order, with one tint. Those new to it start at its origin.
  void put(const Cards& cards, const Node& zone, double scale, const QColor& mask = PhomColor::TransparentColor);
  Cards cardsIn(const Node& zone) const;
  // Takes back the cards of a zone, untinted.
  void gatherFrom(const Node& zone);
  void SetMaskColor(CardId card, const QColor& colour) const { (*this)[card].set("mask", colour); }

  // Points at a discard that the player may eat.
  void AnimateGoUpAndDownNoticeMark(CardId card);
  void HideAllCardNoticeMarks();

  void flyCardBackTo(Point worldPosition);
  // An empty pile vanishes with its count.
  void setCardsLeft(int count);
  void showPile(bool visible) const { DeckZone.show(visible); }

 private:
  void prepare(const Card& card) const override;

  Callback<CardId> tapped;
  Node DeckZone;
  Node DeckCardBack = DeckZone.part("pile");
  Label NumOfCardsLeft = DeckZone.part("cardsLeft");
  Node noticeMark;
};

}  // namespace veska
