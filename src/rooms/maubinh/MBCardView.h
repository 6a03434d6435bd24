// The board on which the player arranges the thirteen large cards, by dragging one onto another.
// Card i always shows place i of the hand: a swap exchanges faces, never the cards. The cards and the
// labels on them are made on first use, or when the room asks for them ahead.
#pragma once

#include "rooms/common/Deck.h"
#include "rooms/maubinh/MBLabels.h"

namespace veska {

class MBCardView : public Component {
 public:
  // `swapped` gets the place of the dragged card, then that of the card it was dropped on.
  MBCardView(Node root, Callback<int, int> swapped);

  void ShowBigCards(const Cards& hand);
  void ResetAllBigCards();
  // After the faces have been exchanged, lets each glide from where the player saw it to its new place.
  void ChangeBigCards(int first, int second);

  const MBLabels& labels() { return board->labels; }
  const std::vector<Card>& places() { return board->cards; }
  bool made() const { return board.ifMade() != nullptr; }

 private:
  struct Board {
    std::vector<Card> cards;
    std::vector<Point> homes;
    MBLabels labels;
  };

  Board findBoard() const;
  void onHidden() override { ResetAllBigCards(); }
  void beginDrag(Point pointer);
  void drag(Point pointer);
  void endDrag();
  void glideHome(int place);
  // Front first, without the card that is being dragged.
  std::vector<int> placesAt(Point pointer) const;
  void markTargets(std::vector<int> places);

  const Callback<int, int> swapped;
  LaterParts<Board> board{part("boardParts"), [this] { return findBoard(); }};
  std::optional<int> held;
  bool isDragging = false;
  std::vector<int> targets;
};

}  // namespace veska
