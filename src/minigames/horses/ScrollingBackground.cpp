#include "minigames/horses/ScrollingBackground.h"

namespace veska {
namespace {

constexpr std::array kHeadings{Point(0, 1), Point(0, -1), Point(-1, 0), Point(1, 0)};

}  // namespace

ScrollingBackground::ScrollingBackground(Node root, Direction Dir, double Speed)
    : Component(root), heading(kHeadings[static_cast<int>(Dir)]), Speed(Speed) {}

void ScrollingBackground::startAfter(Seconds wait) {
  Stop();
  after(wait, [this] { isRun = true; });
}

void ScrollingBackground::Stop() {
  stopTasks();
  isRun = false;
}

// All tiles move before any wraps, or a wrapped tile would leave a seam one step wide.
void ScrollingBackground::onUpdate(Seconds elapsed) {
  if (!isRun) return;
  for (const Node& tile : sprites) tile.setPosition(tile.position() + heading * Speed * kWorldUnit * elapsed);
  for (const Node& tile : sprites) wrap(tile);
}

// Sideways a tile goes at a third of the view from its centre, so the scene must cover the rest.
void ScrollingBackground::wrap(const Node& tile) const {
  const double limit = heading.x() != 0 ? kCanvas.width() / 3 : kCanvas.height() / 2;
  if (progressOf(tile) - halfLengthOf(tile) <= limit) return;
  const Node& last = *std::ranges::min_element(sprites, {}, [this](const Node& other) { return progressOf(other); });
  tile.setPosition(last.position() - heading * (halfLengthOf(last) + halfLengthOf(tile)));
}

double ScrollingBackground::progressOf(const Node& tile) const {
  return Point::dotProduct(tile.worldPosition(), heading);
}

double ScrollingBackground::halfLengthOf(const Node& tile) const {
  return (heading.x() != 0 ? tile.size().width() : tile.size().height()) / 2;
}

}  // namespace veska
