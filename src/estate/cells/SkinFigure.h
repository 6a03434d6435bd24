// A player's figure wearing a skin: still, animated or the default one.
#pragma once

#include "engine/Component.h"

namespace veska {

// For gender 1 a man, for 2 a woman.
Sprite defaultFigure(int gender);

// Attach it to a Picture.
class SkinFigure : public Component {
 public:
  explicit SkinFigure(Node root) : Component(root) {}

  // An empty or unknown skin gives the default figure of that gender.
  void wear(const QString& skinId, int gender);

 private:
  Picture picture = root;
};

}  // namespace veska
