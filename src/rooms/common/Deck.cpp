#include "rooms/common/Deck.h"

namespace veska {
namespace {

constexpr Point kOutOfSight{-10000, -10000};

// Makes the next few of the `count` views that are not made yet.
template <class IsMade, class Make>
void makeAFew(std::size_t& unmade, std::size_t count, IsMade isMade, Make make) {
  for (int made = 0; unmade < count && made < kCardsMadeInAFrame; ++unmade) {
    if (isMade(unmade)) continue;
    make(unmade);
    ++made;
  }
}

}  // namespace

Deck::Deck(Node root, QString cardScene, std::size_t backsMadeAhead)
    : Component(root), cardScene(std::move(cardScene)), backsMadeAhead(backsMadeAhead) {}

const Card& Deck::operator[](CardId id) const {
  const std::optional<Card>& card = cards.at(id);
  return card ? *card : makeCard(id);
}

const Card& Deck::makeCard(CardId id) const {
  const Card& card = cards.at(id).emplace(make(1));
  card.setName("card" + QString::number(id));
  card.setId(id);
  card.hide();
  prepare(card);
  return card;
}

// A component's frames begin after the one in which its scene was built and drawn.
void Deck::onUpdate(Seconds /*elapsed*/) {
  makeAFew(
      unmade, kDeckSize, [this](std::size_t id) { return cards.at(id).has_value(); },
      [this](std::size_t id) { makeCard(static_cast<CardId>(id)); });
  // Then the backs, one a frame, each drawn once out of sight so that its pictures are ready for its flight.
  if (warming) giveBack(*std::exchange(warming, std::nullopt));
  if (unmade == kDeckSize && backsMade < backsMadeAhead) {
    warming = newCardBack();
    warming->setPosition(kOutOfSight);
  }
}

const Card& Deck::deal(CardId id, const Node& parent, double scale) {
  const Card& card = (*this)[id];
  card.setParent(parent);
  // Made larger or smaller, not scaled, so that its pictures are painted at the size shown.
  const Point centre = card.position();
  card.set("width", root.size().width() * scale);
  card.setPosition(centre);
  card.setFaceUp(true);
  card.show();
  return card;
}

void Deck::collectFrom(const Node& holder) {
  forEachMade([&](const Card& card) {
    if (card.parent() == holder) collect(card);
  });
}

void Deck::collectAll() {
  forEachMade([this](const Card& card) { collect(card); });
}

void Deck::collect(const Card& card) {
  animate(card).stop();
  card.hide();
  card.setParent(root);
  card.setPosition({0, 0});
  card.setDimmed(false);
}

Node Deck::makeCardBack(double scale) const {
  const Node back = make(scale);
  back.set("flying", true);
  return back;
}

Node Deck::newCardBack() {
  ++backsMade;
  return makeCardBack();
}

Node Deck::takeCardBack() {
  if (idleBacks.empty()) return newCardBack();
  const Node back = idleBacks.back();
  idleBacks.pop_back();
  back.bringToFront();
  back.setPosition({0, 0});
  back.show();
  return back;
}

void Deck::giveBack(const Node& back) {
  animate(back).stop();
  back.hide();
  idleBacks.push_back(back);
}

Node Deck::make(double scale) const {
  const Node card = root.create(cardScene);
  card.set("width", root.size().width() * scale);
  card.setPosition({0, 0});
  return card;
}

void CardPlaces::onUpdate(Seconds /*elapsed*/) {
  makeAFew(
      unmade, places.size(), [this](std::size_t index) { return places[index].get("made").toBool(); },
      [this](std::size_t index) { places[index].set("made", true); });
}

}  // namespace veska
