// What both bet panels share: the type, the digits, the stake with its preview, and the confirmation.
#pragma once

#include "engine/Component.h"
#include "lottery/LotteryRules.h"

namespace veska {

class BetForm : public Component {
 public:
  // Hides the confirmation and resets the form.
  virtual void OffPanelXacNhan() = 0;

 protected:
  explicit BetForm(Node root);

  virtual Money stakeAt(float share) const = 0;
  virtual QString stakeText() const = 0;
  virtual QString amountText(Money amount) const = 0;
  // What the stake is taken from, as the confirmation opens.
  virtual Money funds() = 0;
  virtual void SendLotteryInfoRequest() = 0;

  // The first type, all digits zero and the least stake.
  void resetForm();
  void resetDigits();
  void setStake(Money stake);
  void sendBet(const QString& number) const;
  // With its leading zeros.
  QString betNumber() const;
  int intBetNumber() const { return betNumber().toInt(); }

  Popup PanelXacNhan = part("confirmation");  // "xác nhận": to confirm
  Money BetMoney = kMinLotteryStake;

 private:
  void CheckStateType(LotteryBetType type);
  void ChangeTxtBetNumber() { txtSoDanh.setText(betNumber()); }
  void ProcessWinMoney();
  void ConFirmBet();

  std::array<Toggle, 2> btnType{part("type0"), part("type1")};
  std::array<Dropdown, 3> DrNum{part("digit0"), part("digit1"), part("digit2")};
  Slider ScrMoney = part("scale");
  Label txtHuongDan = part("help");
  Label txtLoaiDe = part("title");
  Label txtSoDanh = part("number");
  Label txtTongTien = part("stake");
  Label txtTienCon = part("unit");
  Label txtTienThang = part("payout");
  LotteryBetType Type = LotteryBetType::Lo2So;
};

}  // namespace veska
