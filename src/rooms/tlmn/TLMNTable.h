// The middle of a Tiến lên table: the last two plays, the name of a chop, and the wait for a
// four-pair sequence.
#pragma once

#include "rooms/common/Deck.h"

namespace veska {

class TLMNTable : public Component {
 public:
  TLMNTable(Node root, Deck& deck) : Component(root), deck(deck) {}

  // Lays a play down from wherever its cards are. The last play slides back, and the one before goes.
  void SortSendCards(const Cards& cards);
  // At a new round.
  void turnFaceDown();
  void SetTimeWaitFourPair(int time);
  void clear();

 private:
  void CheckShowCardType(const Cards& cards);
  Task countFourPairWait(int time);

  Deck& deck;
  Node sentCardObject = part("lastPlay");
  Node sentCardBefore = part("playBefore");
  Node cardTypeImage = part("chop");
  Label waitingFourPairText = part("fourPairWait");
  TaskHandle HideCardType;
  TaskHandle fourPairWait;
};

}  // namespace veska
