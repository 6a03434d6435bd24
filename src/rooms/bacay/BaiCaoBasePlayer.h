// The seats of Ba cây: three cards and their score. The own cards lie face up from the deal on, an
// opponent's face down until the result.
#pragma once

#include "core/state/MyInfo.h"
#include "rooms/bacay/BaiCaoPlayerResult.h"
#include "rooms/common/BasePlayerView.h"
#include "rooms/common/Deck.h"

namespace veska {

class BaiCaoBasePlayer : public BasePlayerView {
 public:
  BaiCaoBasePlayer(Node root, int position, Deck& deck) : BasePlayerView(root, position), deck(deck) {}

  void HidePlayer() override;
  // Clears the round. The result stays until the next deal.
  virtual void Reset();

  // The world position to which a dealt card flies, and what happens when it gets there.
  virtual Point dealTarget(int index) const = 0;
  virtual void receiveCard(int index) = 0;
  virtual void reveal(const Cards& hand) = 0;

  // Only the label goes down: the result's change already counts the stake.
  void showStakePaid(Money stake);
  void showPoint(int point);

 protected:
  Deck& deck;
  Node cardGroup = part("cards");

 private:
  Label txtPoint = part("point");
};

class BaiCaoPlayer : public BaiCaoBasePlayer {
 public:
  using BaiCaoBasePlayer::BaiCaoBasePlayer;

  // Lays the cards out unseen; each shows when its back arrives.
  void takeHand(Cards hand);
  void Reset() override;
  Point dealTarget(int index) const override;
  void receiveCard(int index) override;
  void reveal(const Cards& hand) override;
  // The own record's VIP points are not taken: the player speaks in the colour of their own VIP level.
  int vipLevel() const override { return myInfo().MY_ID_VIP; }

 private:
  Cards cards;
};

class BaiCaoEnemyPlayer : public BaiCaoBasePlayer {
 public:
  using BaiCaoBasePlayer::BaiCaoBasePlayer;

  void Reset() override;
  Point dealTarget(int) const override { return sampleCards.front().worldPosition(); }
  void receiveCard(int index) override { sampleCards.at(index).show(isTaken()); }
  void reveal(const Cards& hand) override;
  void hideSampleCard();

 private:
  std::array<Node, BaiCaoPlayerResult::kHandSize> sampleCards{part("back0"), part("back1"), part("back2")};
};

}  // namespace veska
