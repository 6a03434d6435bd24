// A plainer bet panel, for a lottery layout with four panels; the present layout does not use it.
// It has a fixed top stake and no least one, and leaves the balance to the server.
#pragma once

#include "lottery/PopupLotteryManager.h"

namespace veska {

class BetLotteryManager4 : public BetForm {
 public:
  static constexpr auto kScene = "lottery/bet/BetLotteryManager4.qml";

  BetLotteryManager4(Node root, PopupLotteryManager& hub, Node mainView)
      : BetForm(root), LotteryManager(hub), MidPanelLottery(mainView) {
    onClick("back", [root] { root.hide(); });
  }

  void showPanelBet() {
    if (LotteryManager->EndBetTime) return logLine("het gio");
    LotteryManager->Panel = LotteryPanel::DatCuoc;
    LotteryManager->OnDatCuoc = true;
    MidPanelLottery.hide();
    root.show();
    resetForm();
  }

  // The type and the scale stay as they are.
  void OffPanelXacNhan() override {
    PanelXacNhan.hide();
    resetDigits();
    setStake(0);
  }

  Money MaxMoney = 10'000;

 private:
  Money stakeAt(float share) const override {
    if (share == 0) return kMinLotteryStake;
    return std::min<Money>(truncateMoney(share * static_cast<float>(MaxMoney)), std::numeric_limits<int>::max());
  }
  QString stakeText() const override { return amountText(BetMoney); }
  QString amountText(Money amount) const override { return QString::number(amount); }
  Money funds() override { return MaxMoney; }
  void SendLotteryInfoRequest() override { sendBet(QString::number(intBetNumber())); }

  Ref<PopupLotteryManager> LotteryManager;
  Node MidPanelLottery;
};

}  // namespace veska
