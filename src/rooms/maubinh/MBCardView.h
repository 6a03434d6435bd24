// The board on which the player arranges the thirteen large cards, by dragging one onto another.
// Card i always shows place i of the hand: a swap exchanges faces, never the cards.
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

  const MBLabels labels = root;
  const std::vector<Card>& places() const { return lstBigCards; }

 private:
  void onHidden() override { ResetAllBigCards(); }
  void beginDrag(Point pointer);
  void drag(Point pointer);
  void endDrag();
  void glideHome(int place);
  // Front first, without the card that is being dragged.
  std::vector<int> placesAt(Point pointer) const;
  void markTargets(std::vector<int> places);

  const Callback<int, int> swapped;
  std::vector<Card> lstBigCards;
  std::vector<Point> lstPosBigCards;
  std::optional<int> held;
  bool isDragging = false;
  std::vector<int> targets;
};

}  // namespace veska
