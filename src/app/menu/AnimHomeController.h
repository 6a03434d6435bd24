// The coins of a reward: they burst from where it was shown and land one by one on the chip label.
// At home the label counts up with them.
#pragma once

#include "engine/Component.h"
#include "engine/Text.h"

namespace veska {

class AnimHomeController : public Component {
 public:
  AnimHomeController(Node root, Label txtChip) : Component(root), txtChip(std::move(txtChip)) {}

  // A reward that is given while coins are in flight joins them.
  void playGold(Money addedGold, int numPrefab, Point originPos, Callback<> cb, bool isAddChip);

 private:
  void onHidden() override { resetGold(); }
  Task flyCoin(int index, Point origin, Money value);
  void land(Money value);
  void resetGold();
  Node takeCoin();

  Label txtChip;
  std::vector<Node> goldPool;  // hidden coins, ready to fly again
  std::vector<Callback<>> whenLanded;
  int coinsInFlight = 0;
  Money shownGold = 0;
  Money curGold = 0;  // the total that the count ends on
  bool storesTotal = false;
};

}  // namespace veska
