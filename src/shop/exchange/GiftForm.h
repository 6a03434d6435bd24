// The form that the chip gift and the gem gift share: it loads the terms and lets only a gift within them through.
#pragma once

#include "engine/Component.h"
#include "shop/exchange/GiftTerms.h"

namespace veska {

class GiftForm : public Component {
 public:
  GiftForm(Node root, GiftCurrency currency, Callback<const MoneyGift&> send);

  void showBalance();

 private:
  Money balance() const;
  void InitChangeChipComplete(const QString& text);
  // Lists the allowance ("hạn mức") of each VIP level, and takes the player's own.
  void HanMucChuyenTheoVip();
  void ChangeChipToUser();

  Input userReceive = part("recipient");
  Input amountReceive = part("amount");
  Input MsgContent = part("message");
  GiftTerms terms;
  Callback<const MoneyGift&> send;
};

}  // namespace veska
