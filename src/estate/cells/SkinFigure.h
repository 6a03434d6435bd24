// A player's figure wearing a skin: still, animated or the default one.
#pragma once

#include "engine/Component.h"

namespace veska {

inline constexpr int kMan = 1;
inline constexpr int kWoman = 2;

// Any other gender gives a neutral figure.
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
