#include "rooms/xito/XTCardItem.h"

namespace veska {
namespace {

constexpr double distanceCompleteDrag = 50;
constexpr Point kPeelStart{10, 0};
constexpr Seconds kHintDelay = 1;
constexpr Seconds kPeelFade = 0.5;

}  // namespace

XTCardItem::XTCardItem(Node root) : Component(root) {
  peelArea.onPress(method(&XTCardItem::onBeginDrag));
  peelArea.onDrag(method(&XTCardItem::onDragBack));
}

void XTCardItem::show(bool covered) {
  body.show();
  BackCard(covered);
}

void XTCardItem::flyIn(Point worldPosition, Seconds flight) {
  show(true);
  body.setWorldPosition(worldPosition);
  animate(body).moveTo({0, 0}, flight);
}

void XTCardItem::BackCard(bool covered) {
  endPeeling();
  animate(backCard).stop();
  backCard.setPosition({0, 0});
  backCard.setOpacity(1);
  backCard.show(covered);
}

void XTCardItem::clear() {
  BackCard(true);
  DarkLight(false);
  setId(kUnknown);
  body.hide();
}

void XTCardItem::setActiveDrag() {
  BackCard(true);
  backCard.setPosition(kPeelStart);
  peelArea.show();
  hintDelay = after(kHintDelay, [this] { hint.show(); });
}

void XTCardItem::onBeginDrag(Point pointer) {
  distanceDrag = pointer - backCard.worldPosition();
  hintDelay.stop();
  hint.hide();
}

void XTCardItem::onDragBack(Point pointer) {
  if (!distanceDrag) return;
  backCard.setWorldPosition(pointer - *distanceDrag);
  const Point offset = backCard.position();
  if (std::hypot(offset.x(), offset.y()) < distanceCompleteDrag) return;
  endPeeling();
  animate(backCard).fadeTo(0, kPeelFade).then([this] { BackCard(false); });
}

void XTCardItem::endPeeling() {
  distanceDrag.reset();
  hintDelay.stop();
  hint.hide();
  peelArea.hide();
}

}  // namespace veska
