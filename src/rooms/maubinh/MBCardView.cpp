/*
 * Lets the player swap two large cards by dragging. A press picks the front card, the first
 * movement turns that into a drag, and a release over exactly one other card reports both places
 * through swapped; otherwise the card glides back. The board itself exchanges no faces:
 * ShowBigCards sets them and ChangeBigCards animates the exchange. held, isDragging and targets
 * describe the drag in progress, and ResetAllBigCards clears them when the board is hidden.
 */
#include "rooms/maubinh/MBCardView.h"

#include "core/ui/SoundManager.h"

namespace veska {
namespace {

constexpr Seconds TIME_MOTION = 0.3;

}  // namespace

MBCardView::MBCardView(Node root, Callback<int, int> swapped) : Component(root), swapped(std::move(swapped)) {
  const Touch area = part("dragArea");
  area.onPress(method(&MBCardView::beginDrag));
  area.onDrag(method(&MBCardView::drag));
  area.onRelease([this](Point) { endDrag(); });
}

MBCardView::Board MBCardView::findBoard() const {
  Board made{{}, {}, MBLabels(root)};
  for (int place = 0; place < kMBCards; ++place) {
    // Homes are read as the cards are found, before a drag or glide can move one, and share their
    // index.
    made.homes.push_back(made.cards.emplace_back(part("big" + QString::number(place))).position());
  }
  return made;
}

void MBCardView::ShowBigCards(const Cards& hand) {
  for (int place = 0; place < kMBCards; ++place) board->cards[place].setId(cardAt(hand, place));
}

void MBCardView::ResetAllBigCards() {
  held.reset();
  isDragging = false;
  // Done before the test below; with no targets marked it does not cause the board to be made.
  markTargets({});
  const Board* made = board.ifMade();
  if (!made) return;
  for (int place = 0; place < kMBCards; ++place) {
    // A glide still running would carry the card away from the position set next.
    animate(made->cards[place]).stop();
    made->cards[place].setPosition(made->homes[place]);
  }
}

void MBCardView::ChangeBigCards(int first, int second) {
  const std::vector<Card>& cards = board->cards;
  // The order matters, as the first card's position is read before it is overwritten. When card 2
  // is dropped on 9, card 9 now has the dragged face: it starts at the drop point, card 2 starts
  // at home 9, and each glides to its own home.
  cards[second].setPosition(cards[first].position());
  cards[second].bringToFront();
  cards[first].setPosition(board->homes[second]);
  glideHome(first);
  glideHome(second);
}

void MBCardView::beginDrag(Point pointer) {
  const std::vector<int> places = placesAt(pointer);
  // Only notes the card. A press released without movement leaves isDragging false, so endDrag
  // swaps nothing.
  if (!places.empty()) held = places.front();
}

void MBCardView::drag(Point pointer) {
  if (!held) return;
  const Card& card = board->cards[*held];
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
  // Copied because markTargets empties the member.
  const std::vector<int> hit = targets;
  markTargets({});
  if (!std::exchange(isDragging, false) || !root.active() || !dragged) return;
  SoundManager::PlaySound(SoundManager::BUTTON_CLICK);
  hit.size() == 1 ? swapped(*dragged, hit.front()) : glideHome(*dragged);
}

void MBCardView::glideHome(int place) { animate(board->cards[place]).moveTo(board->homes[place], TIME_MOTION); }

// A board not made yet has no cards to find.
std::vector<int> MBCardView::placesAt(Point pointer) const {
  std::vector<int> places;
  const Board* made = board.ifMade();
  if (!made) return places;
  const std::vector<Card>& cards = made->cards;
  // Walks the parent's children, not cards, because bringToFront changes their order while cards
  // stays in order of place. Later children lie in front, hence the insertion at the beginning.
  for (const Node& node : cards.front().parent().children()) {
    const int place = static_cast<int>(std::find(cards.begin(), cards.end(), node) - cards.begin());
    if (place != held && node.contains(pointer)) places.insert(places.begin(), place);
  }
  return places;
}

void MBCardView::markTargets(std::vector<int> places) {
  // Old marks go first; in the other order a card in both lists would end up undimmed.
  for (const int place : targets) board->cards[place].setDimmed(false);
  targets = std::move(places);
  for (const int place : targets) board->cards[place].setDimmed(true);
}

}  // namespace veska
