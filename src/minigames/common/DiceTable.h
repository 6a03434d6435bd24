// The bet places of a dice room with everything that lies on them: chips, the player's stake labels and the
// lights of the winners. A place goes by the number that the server's results give it.
#pragma once

#include "engine/Component.h"
#include "minigames/common/TXUtil.h"

namespace veska {

class DiceTable : public Component {
 public:
  // The scene has a part "place<type>" for each type.
  DiceTable(Node root, const std::vector<int>& types, Callback<int> onPlaceTapped);

  // One stake chip flies from its button onto the player's stack, or onto the simulated crowd's.
  void throwOwnChip(int type, Money stake, const Node& from);
  void throwCrowdChip(int type, Money stake, const Node& from);
  // The player's stake from before entering appears where it lies.
  void AnimatePlayerReBetMoney(int type, Money stake);
  // Other players' new stake comes in, chip by chip, from around the table.
  void AnimateAllPlayerBetMoreMoney(int type, Money differenceMoney);
  // Won chips fly from the place to `target`. The handle runs until they have been collected there.
  TaskHandle AnimatePlayerGetMoney(int type, Money money, const Node& target);

  // Lights these places and no others.
  void highlight(const std::vector<int>& types) const;
  void removeOwnStakes();
  void RemoveChipsInButtons();

 private:
  struct Place {
    int type = 0;
    Node button;
    Node pile;  // made with the place's first chip or stake
    Money ownStake = 0;
  };

  // The chips on the place, and its stake label.
  Node pileOf(Place& place);

  Node throwChip(const Node& pile, Money stake, const Node& from, bool isBot);
  Task bringOthersChips(Node pile, Money amount);
  Task collectWin(Point from, Money money, Node target);
  void setOwnStake(Place& place, Money stake);

  OrderedMap<int, Place> places;
  std::vector<Node> ownChips;
  // In front of all places, so that no chip flies behind one.
  Node piles = part("piles");
  Node wonChips = part("wonChips");
  std::vector<Node> OtherPlayerPlaces = part("otherPlayers").children();
};

}  // namespace veska
