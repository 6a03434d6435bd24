// The 52 card views of a room. They are made once and move between hands, the table and the deck,
// where they rest unseen. None is seen at the opening, so each is made on its first use, or a few a
// frame once the room has been drawn.
#pragma once

#include <array>
#include <optional>

#include "core/cards/Cards.h"
#include "engine/Component.h"

namespace veska {

// A handle to one Card of the UI kit.
class Card : public Node {
 public:
  Card(const Node& node) : Node(node) { require("cardId", "Card"); }

  CardId Id() const { return get("cardId").toInt(); }
  void setId(CardId id) const { set("cardId", id); }
  void setFaceUp(bool faceUp) const { set("faceUp", faceUp); }
  void setDimmed(bool dimmed) const { set("dimmed", dimmed); }
};

class Deck : public Component {
 public:
  // Every card is as wide as the root until it is dealt.
  explicit Deck(Node root, QString cardScene = "ui/Card.qml");

  const Card& operator[](CardId id) const;

  // Shows a card face up under `parent`, at the place on screen that it had, `scale` times as wide as the root.
  const Card& deal(CardId id, const Node& parent, double scale = 1);
  // Takes back the cards that lie in `holder`, or all cards.
  void collectFrom(const Node& holder);
  void collectAll();

  // A new card back on the deck, `scale` times as wide as the root, to fly. The caller destroys it.
  Node makeCardBack(double scale = 1) const;

 protected:
  // Once for each card, as it is made.
  virtual void prepare(const Card& /*card*/) const {}
  template <class Function>
  void forEachMade(Function function) const {
    for (const auto& card : cards) {
      if (card) function(*card);
    }
  }

  void onUpdate(Seconds elapsed) override;

 private:
  Node make(double scale) const;
  const Card& makeCard(CardId id) const;
  void collect(const Card& card);

  const QString cardScene;
  mutable std::array<std::optional<Card>, kDeckSize> cards;
  CardId unmade = 0;  // the lowest that may not be made yet
};

}  // namespace veska
