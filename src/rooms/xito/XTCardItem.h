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

  CardId Id() const { return body.Id(); }
  void setId(CardId id) const { body.setId(isCardId(id) ? id : kUnknown); }
  // Puts the card on the table.
  void show(bool covered);
  // Puts it there covered, coming from a place on the table.
  void flyIn(Point worldPosition, Seconds flight);
  void BackCard(bool covered);
  void DarkLight(bool dark) const { body.setDimmed(dark); }
  // Lets the player drag the back aside.
  void setActiveDrag();
  // Takes the card off the table and forgets it.
  void clear();

  // Where the face and the back are made.
  const Node& place() const { return body; }

 private:
  // The back over the face, and what peels it. They are made with the face.
  struct Cover {
    Node back;
    Node hint;
    Touch peelArea;  // shown only while the back can be dragged
  };
  void onBeginDrag(Point pointer);
  void onDragBack(Point pointer);
  void endPeeling();

  Card body = part("body");
  LaterParts<Cover> cover{body, [this] { return Cover{part("back"), part("peelHint"), part("peel")}; },
                          [this](const Cover& parts) {
                            parts.peelArea.onPress(method(&XTCardItem::onBeginDrag));
                            parts.peelArea.onDrag(method(&XTCardItem::onDragBack));
                          }};
  std::optional<Point> distanceDrag;  // from the back to the pointer that holds it
  TaskHandle hintDelay;
};

}  // namespace veska
