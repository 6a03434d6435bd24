#include "rooms/maubinh/MBCardView.h"

#include "core/ui/SoundManager.h"

namespace veska {
namespace {

constexpr Seconds TIME_MOTION = 0.3;

}  // namespace

MBCardView::MBCardView(Node root, Callback<int, int> swapped) : Component(root), swapped(std::move(swapped)) {
  for (int place = 0; place < kMBCards; ++place) {
    lstPosBigCards.push_back(lstBigCards.emplace_back(part("big" + QString::number(place))).position());
  }
  const Touch area = part("dragArea");
  area.onPress(method(&MBCardView::beginDrag));
  area.onDrag(method(&MBCardView::drag));
  area.onRelease([this](Point) { endDrag(); });
}

void MBCardView::ShowBigCards(const Cards& hand) {
  for (int place = 0; place < kMBCards; ++place) lstBigCards[place].setId(cardAt(hand, place));
}

void MBCardView::ResetAllBigCards() {
  held.reset();
  isDragging = false;
  markTargets({});
  for (int place = 0; place < kMBCards; ++place) {
    animate(lstBigCards[place]).stop();
    lstBigCards[place].setPosition(lstPosBigCards[place]);
  }
}

void MBCardView::ChangeBigCards(int first, int second) {
  lstBigCards[second].setPosition(lstBigCards[first].position());
  lstBigCards[second].bringToFront();
  lstBigCards[first].setPosition(lstPosBigCards[second]);
  glideHome(first);
  glideHome(second);
}

void MBCardView::beginDrag(Point pointer) {
  const std::vector<int> places = placesAt(pointer);
  if (!places.empty()) held = places.front();
}

void MBCardView::drag(Point pointer) {
  if (!held) return;
  const Card& card = lstBigCards[*held];
  if (!std::exchange(isDragging, true)) {
    animate(card).stop();
    card.bringToFront();
  }
  card.setWorldPosition(pointer);
  markTargets(placesAt(pointer));
}

// A drop on no card, or on two that overlap, swaps nothing.
void MBCardView::endDrag() {
  const std::optional<int> dragged = std::exchange(held, {});
  const std::vector<int> hit = targets;
  markTargets({});
  if (!std::exchange(isDragging, false) || !root.active() || !dragged) return;
  SoundManager::PlaySound(SoundManager::BUTTON_CLICK);
  hit.size() == 1 ? swapped(*dragged, hit.front()) : glideHome(*dragged);
}

void MBCardView::glideHome(int place) { animate(lstBigCards[place]).moveTo(lstPosBigCards[place], TIME_MOTION); }

std::vector<int> MBCardView::placesAt(Point pointer) const {
  std::vector<int> places;
  for (const Node& node : lstBigCards.front().parent().children()) {
    const int place = static_cast<int>(std::find(lstBigCards.begin(), lstBigCards.end(), node) - lstBigCards.begin());
    if (place != held && node.contains(pointer)) places.insert(places.begin(), place);
  }
  return places;
}

void MBCardView::markTargets(std::vector<int> places) {
  for (const int place : targets) lstBigCards[place].setDimmed(false);
  targets = std::move(places);
  for (const int place : targets) lstBigCards[place].setDimmed(true);
}

}  // namespace veska
