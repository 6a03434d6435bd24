// The lottery's bet panel. It takes a stake off the balance as soon as the bet is sent.
#pragma once

#include <deque>

#include "lottery/bet/BetForm.h"

namespace veska {

class BetLotteryManager : public BetForm {
 public:
  explicit BetLotteryManager(Node root);

  void Init();
  void BackUpInit() { resetForm(); }
  void OffPanelXacNhan() override;
  // The server has answered the oldest bet; a refused one gets its stake back.
  void settleOldestBet(bool refused);
  // No answer comes for the bets of an earlier visit.
  void forgetSentBets() { sentStakes.clear(); }

 private:
  Money stakeAt(float share) const override { return stakeOnScale(share, MaxMoney); }
  QString stakeText() const override;
  QString amountText(Money amount) const override { return groupedAmount(amount); }
  Money funds() override;
  void SendLotteryInfoRequest() override;

  Label Date = part("date");
  Money MaxMoney = 0;
  std::deque<Money> sentStakes;
};

}  // namespace veska
