// Slides a chain of tiles past the view, moving each tile that has gone by to the far end.
#pragma once

#include "engine/Component.h"

namespace veska {

// The tiles are the children of the root.
class ScrollingBackground : public Component {
 public:
  enum class Direction { Up, Down, Left, Right };

  // Speed is in world units a second.
  ScrollingBackground(Node root, Direction Dir, double Speed);

  void startAfter(Seconds wait);
  void Stop();

 private:
  void onUpdate(Seconds elapsed) override;
  void wrap(const Node& tile) const;
  double progressOf(const Node& tile) const;
  double halfLengthOf(const Node& tile) const;

  const std::vector<Node> sprites = root.children();
  const Point heading;
  const double Speed;
  bool isRun = false;
};

}  // namespace veska
