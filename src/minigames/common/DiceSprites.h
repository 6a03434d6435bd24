// The six face pictures of one kind of die.
#pragma once

#include "engine/Sprite.h"

namespace veska {

class DiceSprites {
 public:
  static DiceSprites pips() { return DiceSprites("Dice"); }
  static DiceSprites animals() { return DiceSprites("BauCua"); }

  // The index is the face − 1.
  Sprite Get(int index) const { return QString("%1/face%2").arg(folder).arg(index + 1); }

 private:
  explicit DiceSprites(QString folder) : folder(std::move(folder)) {}

  QString folder;
};

}  // namespace veska
