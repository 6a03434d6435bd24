// The seats of a Tiến lên table: what they share, and an opponent's.
#pragma once

#include "rooms/common/BasePlayerView.h"
#include "rooms/common/Deck.h"
#include "rooms/tlmn/HandSelection.h"

namespace veska {

// The index of "cóng" (frozen: never played a card) among the names of special hands.
inline constexpr int kThirteenCardsLeft = 7;

// The name of a special hand: 0 to 2 are the combinations that chop, 3 to 6 instant wins.
QString specialHandName(int picture);

class TLMNBasePlayer : public BasePlayerView {
 public:
  TLMNBasePlayer(Node root, int position, Deck& deck, TLMNTurn& turn)
      : BasePlayerView(root, position), deck(deck), turn(turn) {}

  // The timer only shows the time: the server acts when it runs out.
  virtual void CountDownTime();
  virtual void StopCountDownTime() { stopTimer(); }
  // The cards are about to go from this seat to the table.
  virtual void SendCard(const Cards& cards) = 0;
  // Shows what is left in the hand at the end; where some cards are charged for, the others dim.
  virtual void showRemainingCards(const Cards& cards, const Cards& charged) = 0;
  virtual void Reset();
  void HidePlayer() override;

  // Where the index-th card of a deal flies to, and what happens when it is there.
  virtual Point dealTarget(int index) const = 0;
  virtual void receiveCard(int index) = 0;

  void ShowPlayerRank(int rank);
  void showSpecialHand(int picture);

 protected:
  void HighLightCards(const Cards& cards, const Cards& charged);

  Deck& deck;
  TLMNTurn& turn;
  Tween turnTimer;

 private:
  Node rankImage = part("rank");
  Node immediateWinImage = part("specialHand");
};

class TLMNEnemyPlayer : public TLMNBasePlayer {
 public:
  using TLMNBasePlayer::TLMNBasePlayer;

  void SendCard(const Cards& cards) override;
  void showRemainingCards(const Cards& cards, const Cards& charged) override;
  void Reset() override;
  Point dealTarget(int) const override { return sampleCard.worldPosition(); }
  void receiveCard(int) override { setCardsLeft(cardsLeft + 1); }
  void hideCards() { setCardsLeft(0); }

 private:
  void setCardsLeft(int count);

  Node sampleCard = part("pile");
  Label txtCardsLeft = part("cardsLeft");
  Node cardGroup = part("revealed");
  int cardsLeft = 0;
};

}  // namespace veska
