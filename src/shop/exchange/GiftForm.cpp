/*
 * Shows the giver's details, loads the gift terms and passes on a gift only when the terms raise
 * no objection. The constructor requests the terms; their reply fills in the fee and the
 * allowances, and the owner's callback does the actual sending. The owner calls showBalance()
 * after a gift has gone through.
 */
#include "shop/exchange/GiftForm.h"

#include "core/state/DataHelper.h"
#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "core/ui/AlertController.h"
#include "core/ui/LoadingManager.h"
#include "core/web/API.h"
#include "core/web/WebReply.h"

namespace veska {

GiftForm::GiftForm(Node root, GiftCurrency currency, Callback<const MoneyGift&> send)
    : Component(root), terms{.currency = currency}, send(std::move(send)) {
  Label(part("name")).setText(myInfo().NAME);
  Label(part("vip")).setText("Vip" + QString::number(myInfo().MY_ID_VIP));
  showBalance();
  onClick("send", [this] { ChangeChipToUser(); });
  API::Instance().RequestInitChangeChip({this, &GiftForm::InitChangeChipComplete});
}

Money GiftForm::balance() const { return terms.currency == GiftCurrency::Gem ? myInfo().GEM : myInfo().CHIP(); }

void GiftForm::showBalance() { Label(part("balance")).setText(Utilities::GetStringMoneyByLong(balance())); }

void GiftForm::InitChangeChipComplete(const QString& text) {
  LoadingManager::ENABLE(false);
  const WebReply reply(text);
  // On failure the limit keeps its initial 0, and objectionTo() refuses every gift while it is 0.
  // The same holds before the reply arrives.
  if (!terms.read(reply)) return AlertController::api().showAlert(reply.failureText());
  Label(part("fee")).setText(QString::number(terms.transfer_fee) + "%");
  showBalance();
  HanMucChuyenTheoVip();
}

void GiftForm::HanMucChuyenTheoVip() {
  const List Description = part("allowances");
  for (const auto& [level, vip] : dataHelper().DicVipData) {
    const QString allowance = terms.allowanceOf(vip);
    // Levels that may not give are not listed. If the player's own level is one of them, the limit
    // stays 0.
    if (allowance.isEmpty()) continue;
    const Money limit = parseLong(allowance).value_or(0);
    const bool own = level == myInfo().MY_ID_VIP;
    if (own) terms.limit = limit;
    Description.add([=](const Node& filled) {
      const Label line = filled;
      line.setText("Vip" + QString::number(level) + " : " + Utilities::GetStringMoneyByLong(limit) + "/lần ");
      line.set("own", own);
    });
  }
}

void GiftForm::ChangeChipToUser() {
  // Digits that do not fit are above every limit.
  const QString digits = amountReceive.text();
  const Money amount = digits.isEmpty() ? 0 : parseLong(digits).value_or(std::numeric_limits<Money>::max());
  const MoneyGift gift{.recipient = userReceive.text(), .amount = amount, .message = MsgContent.text()};
  // The balance is read afresh here rather than taken from the label, which may be out of date.
  const QString objection = terms.objectionTo(gift, balance());
  if (!objection.isEmpty()) return AlertController::api().showAlert(objection);
  send(gift);
}

}  // namespace veska
