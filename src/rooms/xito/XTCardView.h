// The cards of every seat at a stud table, and the deals that bring them. Its root is the deck.
#pragma once

#include "rooms/xito/XTCardItem.h"

namespace veska {

class XTCardView : public Component {
 public:
  using Hand = std::vector<XTCardItem*>;

  XTCardView(Node root, const Node& scene, int seatCount, int handSize);

  const Hand& hand(int seat) const { return dictPosHandCards.at(seat); }
  XTCardItem& card(int seat, int index) const { return *hand(seat).at(index); }
  // Names a seat's first cards without showing them.
  void setCards(int seat, const Cards& cards) const;
  void SetEnableBackCard(int seat, bool covered) const;
  void clear();

  // Sends a back to each of the seats' first places. They stay there until hideDealBacks().
  Task DealCard(std::vector<int> seats, int cardsEach);
  // Sends each seat its card at that place, covered.
  Task DealACard(std::vector<int> seats, int index);
  void hideDealBacks();

 private:
  // A card back on the deck, `width` wide, which hideDealBacks() takes away.
  Node addDealBack(double width);

  std::vector<Hand> dictPosHandCards;  // by seat
  std::vector<Node> lstBackCards;
};

}  // namespace veska
