// The three dice of a quick dice game, and the cover that the player may drag off them.
#pragma once

#include "engine/Component.h"
#include "minigames/taixiumini/LuckyRecords.h"

namespace veska {

// Makes the cover follow the finger.
class GizmosController : public Component {
 public:
  // `reveal` runs when a drag takes the cover clear of `bound`.
  GizmosController(Node root, Node bound, Callback<> reveal);

 private:
  Point grabOffset;
  bool clear = false;
};

class LuckyDice : public Component {
 public:
  LuckyDice(Node root, Callback<> onUncovered);

  // The dice fly in, or lie under the shaken cover.
  void ShowDice(const Dice& faces, bool covered);
  void hideCover() const { mask.hide(); }

 private:
  Task flyIn();
  void shakeCover();
  void scaleDice(double scale) const;
  void showResult() const;
  void showRandomFaces() const;

  std::array<Picture, 3> dice{part("dice1"), part("dice2"), part("dice3")};
  Node mask = part("cover");
  Dice diceResult{1, 1, 1};
};

}  // namespace veska
