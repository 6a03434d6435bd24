/*
 * Moves the cards of a Phỏm table between zones, tints them, and runs the notice mark and the
 * flying card back. A zone's child order is the order of its cards: put brings each card to the
 * front in turn, and cardsIn reads that order back. The tap handler is stored first and then bound
 * to the cards already made, since prepare does nothing without it.
 */
#include "rooms/phom/PhomDeck.h"

namespace veska {
namespace {

constexpr Seconds kBackFlight = 0.4;
constexpr Point kMarkLow{0, 160};
constexpr Point kMarkHigh{0, 190};
constexpr Seconds kMarkMove = 0.3;
constexpr int kMarkMoves = 68;

}  // namespace

void PhomDeck::onCardTap(const Callback<CardId>& handler) {
  tapped = handler;
  forEachMade([this](const Card& card) { prepare(card); });
}

void PhomDeck::prepare(const Card& card) const {
  if (!tapped) return;
  Button(card.part("tap")).onClick([handler = tapped, id = card.Id()] { handler(id); });
}

void PhomDeck::put(const Cards& cards, const Node& zone, double scale, const QColor& mask) {
  for (const CardId id : cards) {
    // Asked before deal, which may change the parent. Cards already in the zone keep their
    // position, so a later move slides them from where they stand.
    const bool arrives = (*this)[id].parent() != zone;
    const Card& card = deal(id, zone, scale);
    // With A, B, C in the zone, putting C and A gives B, C, A.
    card.bringToFront();
    animate(card).stop();
    if (arrives) card.setPosition({0, 0});
    SetMaskColor(id, mask);
  }
}

Cards PhomDeck::cardsIn(const Node& zone) const {
  Cards cards;
  for (const Card card : zone.children()) cards.push_back(card.Id());
  return cards;
}

void PhomDeck::gatherFrom(const Node& zone) {
  // Untinted first, while the zone still lists its cards.
  for (const CardId card : cardsIn(zone)) SetMaskColor(card, PhomColor::TransparentColor);
  collectFrom(zone);
}

void PhomDeck::AnimateGoUpAndDownNoticeMark(CardId card) {
  HideAllCardNoticeMarks();
  noticeMark = (*this)[card].part("noticeMark");
  noticeMark.setPosition(kMarkLow * kTableScale);
  noticeMark.show();
  animate(noticeMark).moveTo(kMarkHigh * kTableScale, kMarkMove).yoyo(kMarkMoves);
}

void PhomDeck::HideAllCardNoticeMarks() {
  if (!noticeMark) return;
  animate(noticeMark).stop();
  noticeMark.hide();
}

void PhomDeck::flyCardBackTo(Point worldPosition) {
  const Node back = makeCardBack(kTableScale);
  animate(back).flyTo(worldPosition, kBackFlight).ease(Ease::Linear).then([back] { back.destroy(); });
}

void PhomDeck::setCardsLeft(int count) {
  DeckCardBack.show(count > 0);
  NumOfCardsLeft.setText(count > 0 ? QString::number(count) : QString());
}

}  // namespace veska
