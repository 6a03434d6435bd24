// The card views of a room, none of which is seen at its opening. Each is made on its first use, or a
// few a frame once the room has been drawn, so that the room opens without building them and a deal
// finds them ready: the 52 cards of a deck, which move between hands, the table and the deck, and the
// places of cards that stay where they are (ui/CardPlace.qml). A room that deals by flying card backs may
// have a few of them made ahead too, which its flights take and give back.
#pragma once

#include <array>
#include <optional>
#include <vector>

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

// Made in each frame once the room has been drawn.
inline constexpr int kCardsMadeInAFrame = 4;

class Deck : public Component {
 public:
  // Every card is as wide as the root until it is dealt.
  explicit Deck(Node root, QString cardScene = "ui/Card.qml", std::size_t backsMadeAhead = 0);

  const Card& operator[](CardId id) const;

  // Shows a card face up under `parent`, at the place on screen that it had, `scale` times as wide as the root.
  const Card& deal(CardId id, const Node& parent, double scale = 1);
  // Takes back the cards that lie in `holder`, or all cards.
  void collectFrom(const Node& holder);
  void collectAll();

  // A new card back on the deck, `scale` times as wide as the root, to fly. The caller destroys it.
  Node makeCardBack(double scale = 1) const;
  // A card back on the deck, as wide as the root, above the others, to fly: one that a flight gave back, or a new one.
  Node takeCardBack();
  // Hides a card back that has landed, for a later flight.
  void giveBack(const Node& back);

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
  Node newCardBack();
  void collect(const Card& card);

  const QString cardScene;
  mutable std::array<std::optional<Card>, kDeckSize> cards;
  std::size_t unmade = 0;  // the lowest that may not be made yet
  const std::size_t backsMadeAhead;
  std::size_t backsMade = 0;  // for flights, in the air or not
  std::vector<Node> idleBacks;
  std::optional<Node> warming;  // drawn once before it joins them
};

// Makes the cards of places that have not made theirs. A place makes its card when it is first shown.
class CardPlaces : public Component {
 public:
  // The root is shown from the opening on. Its frames, like a deck's, begin once the room has been drawn.
  CardPlaces(Node root, std::vector<Node> places) : Component(root), places(std::move(places)) {}

 private:
  void onUpdate(Seconds elapsed) override;

  const std::vector<Node> places;
  std::size_t unmade = 0;  // the first that may not have made its card
};

}  // namespace veska
