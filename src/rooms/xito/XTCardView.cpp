/*
 * Builds the card items for every seat and runs the two ways of dealing. DealCard() sends
 * temporary backs, which the caller later removes and replaces by showing the items, while
 * DealACard() flies the items themselves. Both tasks end with a pause longer than the flight, so a
 * caller that awaits them goes on after the cards have landed.
 */
#include "rooms/xito/XTCardView.h"

#include "core/ui/SoundManager.h"

namespace veska {
namespace {

constexpr Seconds kFlight = 0.4;
constexpr Seconds kDealInterval = 0.1;
constexpr Seconds kDealPause = 1;

}  // namespace

XTCardView::XTCardView(Node root, const Node& scene, int seatCount, int handSize)
    : Component(root), dictPosHandCards(seatCount) {
  std::vector<Node> places;
  for (int seat = 0; seat < seatCount; ++seat) {
    for (int index = 0; index < handSize; ++index) {
      const Node place = scene.part(QString("seat%1/card%2").arg(seat).arg(index));
      // Seat 2, card 0 is looked up as "seat2/card0". The places are listed seat by seat, so with
      // five cards a hand that one has index 10.
      places.push_back(dictPosHandCards[seat].emplace_back(&attachTo<XTCardItem>(place))->place());
    }
  }
  attachTo<CardPlaces>(root, std::move(places));
}

void XTCardView::setCards(int seat, const Cards& cards) const {
  // The shorter side ends the loop: two cards leave the later places as they were, and surplus
  // cards are ignored.
  for (std::size_t index = 0; index < std::min(cards.size(), hand(seat).size()); ++index) {
    hand(seat)[index]->setId(cards[index]);
  }
}

void XTCardView::SetEnableBackCard(int seat, bool covered) const {
  for (XTCardItem* item : hand(seat)) item->BackCard(covered);
}

void XTCardView::clear() {
  hideDealBacks();
  for (const Hand& items : dictPosHandCards) std::ranges::for_each(items, &XTCardItem::clear);
}

// The list is taken by value because the coroutine still reads it after its first wait, when a
// caller's temporary would be gone.
Task XTCardView::DealCard(std::vector<int> seats, int cardsEach) {
  for (int index = 0; index < cardsEach; ++index) {
    // Goes round the table once for each card. Three seats with two cards each make six backs 0.1
    // s apart, so with the pause the deal takes 1.6 s.
    for (const int seat : seats) {
      const Node place = card(seat, index).root;
      const Node back = addDealBack(place.size().width());
      animate(back).flyTo(place.worldPosition(), kFlight).ease(Ease::Linear);
      SoundManager::PlaySound(SoundManager::DEAL_ONE_CARD);
      co_await seconds(kDealInterval);
    }
  }
  co_await seconds(kDealPause);
}

Task XTCardView::DealACard(std::vector<int> seats, int index) {
  for (const int seat : seats) card(seat, index).flyIn(root.worldPosition(), kFlight);
  // With no seats no back is laid on the deck, but the pause is still waited out.
  if (!seats.empty()) addDealBack(root.size().width());
  co_await seconds(kDealPause);
  hideDealBacks();
}

Node XTCardView::addDealBack(double width) {
  const Node back = lstBackCards.emplace_back(root.create("ui/Card.qml"));
  back.set("width", width);
  back.set("flying", true);
  back.setPosition({0, 0});
  return back;
}

void XTCardView::hideDealBacks() {
  // The list is emptied by the exchange, so a second call, as from clear() after a finished deal,
  // finds nothing to destroy.
  for (const Node& back : std::exchange(lstBackCards, {})) back.destroy();
}

}  // namespace veska
