// One card's place at a stud table: its face, the back that covers it, and the peeling of that back.
#pragma once

#include "rooms/common/Deck.h"

namespace veska {

class XTCardItem : public Component {
 public:
  // For a card that this client has not been shown. It looks like a back.
  static constexpr CardId kUnknown = -1;

  // The root stays active; only what is in it comes and goes.
  explicit XTCardItem(Node root);

  CardId Id() const { return face.Id(); }
  void setId(CardId id) { face.setId(isCardId(id) ? id : kUnknown); }
  // Puts the card on the table.
  void show(bool covered);
  // Puts it there covered, coming from a place on the table.
  void flyIn(Point worldPosition, Seconds flight);
  void BackCard(bool covered);
  void DarkLight(bool dark) { face.setDimmed(dark); }
  // Lets the player drag the back aside.
  void setActiveDrag();
  // Takes the card off the table and forgets it.
  void clear();

 private:
  void onBeginDrag(Point pointer);
  void onDragBack(Point pointer);
  void endPeeling();

  Node body = part("body");
  Card face = part("face");
  Node backCard = part("back");
  Node hint = part("peelHint");
  Touch peelArea = part("peel");      // shown only while the back can be dragged
  std::optional<Point> distanceDrag;  // from the back to the pointer that holds it
  TaskHandle hintDelay;
};

}  // namespace veska
