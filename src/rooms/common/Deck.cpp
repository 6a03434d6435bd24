#include "rooms/common/Deck.h"

namespace veska {

Deck::Deck(Node root, QString cardScene) : Component(root), cardScene(std::move(cardScene)) {
  for (CardId id = 0; id < kDeckSize; ++id) {
    const Card& card = cards.emplace_back(make(1));
    card.setName("card" + QString::number(id));
    card.setId(id);
    card.hide();
  }
}

const Card& Deck::deal(CardId id, const Node& parent, double scale) {
  const Card& card = cards.at(id);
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
  for (const Card& card : cards) {
    if (card.parent() == holder) collect(card);
  }
}

void Deck::collectAll() {
  for (const Card& card : cards) collect(card);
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

Node Deck::make(double scale) const {
  const Node card = root.create(cardScene);
  card.set("width", root.size().width() * scale);
  card.setPosition({0, 0});
  return card;
}

}  // namespace veska
