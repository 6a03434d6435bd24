// One tier of the top-up rewards: locked, claimable or claimed.
#pragma once

#include "shop/Settlement.h"
#include "shop/rewards/BaseGiftReceive.h"

namespace veska {

struct TopUpTier {
  int index = 0;
  Money target = 0;  // in đồng
  Money chips = 0;
  int wheelTurns = 0;
  bool claimed = false;
};

class ItemTichLuyRenderer : public Component {
 public:
  ItemTichLuyRenderer(Node root, const TopUpTier& tier, Money curTotal, BaseGiftReceive& gift);

 private:
  void ReceiveGift();
  void onClaimed(const Settlement& claim);
  void showClaimed(bool claimed);

  Button btnReceive = part("claim");
  Node txtDaNhan = part("claimed");
  BaseGiftReceive& panelReceiveGift;
  const int index;
};

}  // namespace veska
