// The free wheel, a tab of the events popup: one spin for each video watched.
#pragma once

#include "core/ui/PopupAlertManager.h"
#include "minigames/wheels/PrizeWheel.h"
#include "shop/rewards/VideoOffer.h"

namespace veska {

class PopupLuckyWheelManager : public Component {
 public:
  explicit PopupLuckyWheelManager(Node root);

  void Show() { root.show(); }
  void Hide() { root.hide(); }
  // Until the prize alert's OK. It begins with the claim: a wheel hidden before the reply could never show that alert.
  bool IsRolling() const { return rolling; }

 private:
  void StartWheelOnClick();
  void callReceiveGiftWatched(const QString& adsKey);
  void RspStartLuckyWheel(const WebReply& reply);
  void showPrize(const GrantedSpin& spin);

  PrizeWheel& wheel = attach<PrizeWheel>("wheel", wheels::kFreePrizes);
  PopupAlertManager& alert = attach<PopupAlertManager>("alert");
  VideoOffer video{method(&PopupLuckyWheelManager::callReceiveGiftWatched)};
  bool rolling = false;
};

}  // namespace veska
