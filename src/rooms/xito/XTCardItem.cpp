/*
 * Takes one card through being hidden, covered, open and peeled. Showing, covering and starting a
 * peel all go through BackCard(), which ends a peel in progress and puts the back in its place
 * again. A peel runs from setActiveDrag() through press and drag to a fade, whose end calls
 * BackCard(false).
 */
#include "rooms/xito/XTCardItem.h"

namespace veska {
namespace {

constexpr double distanceCompleteDrag = 50;
constexpr Point kPeelStart{10, 0};
constexpr Seconds kHintDelay = 1;
constexpr Seconds kPeelFade = 0.5;

}  // namespace

XTCardItem::XTCardItem(Node root) : Component(root) {}

void XTCardItem::show(bool covered) {
  body.show();
  BackCard(covered);
}

void XTCardItem::flyIn(Point worldPosition, Seconds flight) {
  show(true);
  // The body moves while the root stays put, so {0, 0} is the card's own place at the table.
  body.setWorldPosition(worldPosition);
  animate(body).moveTo({0, 0}, flight);
}

void XTCardItem::BackCard(bool covered) {
  endPeeling();
  const Node& back = cover->back;
  // Stopped first, or a fade still running would work against the position and opacity set below.
  animate(back).stop();
  back.setPosition({0, 0});
  back.setOpacity(1);
  back.show(covered);
}

// A card never shown has nothing to put back.
void XTCardItem::clear() {
  if (cover.ifMade()) BackCard(true);
  DarkLight(false);
  setId(kUnknown);
  body.hide();
}

void XTCardItem::setActiveDrag() {
  BackCard(true);
  cover->back.setPosition(kPeelStart);
  cover->peelArea.show();
  hintDelay = after(kHintDelay, [this] { cover->hint.show(); });
}

void XTCardItem::onBeginDrag(Point pointer) {
  // Keeps the grip: a pointer at (110, 50) on a back at (100, 20) stores (10, 30), so the back
  // does not jump to the pointer.
  distanceDrag = pointer - cover->back.worldPosition();
  hintDelay.stop();
  cover->hint.hide();
}

void XTCardItem::onDragBack(Point pointer) {
  // Empty before a press and once a peel has ended, so a finger still moving cannot shift a fading
  // back.
  if (!distanceDrag) return;
  const Node& back = cover->back;
  back.setWorldPosition(pointer - *distanceDrag);
  // Measured from the covered position, so the start offset of 10 counts: 40 more to the right
  // makes 50 and completes the peel.
  const Point offset = back.position();
  if (std::hypot(offset.x(), offset.y()) < distanceCompleteDrag) return;
  endPeeling();
  animate(back).fadeTo(0, kPeelFade).then([this] { BackCard(false); });
}

void XTCardItem::endPeeling() {
  distanceDrag.reset();
  hintDelay.stop();
  const Cover* made = cover.ifMade();
  if (!made) return;
  made->hint.hide();
  made->peelArea.hide();
}

}  // namespace veska
