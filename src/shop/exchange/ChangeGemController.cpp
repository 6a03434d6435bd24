/*
 * Sends a gem gift that GiftForm has approved to the web service, then reports the settled result
 * and redraws the balances in the form and the header.
 */
#include "shop/exchange/ChangeGemController.h"

#include "core/ui/AlertController.h"
#include "core/web/API.h"
#include "shop/exchange/MoneyScene.h"

namespace veska {

ChangeGemController::ChangeGemController(Node root) : Component(root) {
  Popup(root).onClose([root] { root.destroy(); });
  // The form stays null without a login, so only its own callback may lead to code that uses it.
  if (requireLogin()) form = attach<GiftForm>("giftForm", GiftCurrency::Gem, method(&ChangeGemController::send));
}

void ChangeGemController::send(const MoneyGift& gift) {
  API::Instance().BaseCallService("/transfer/transfergem",
                                  {{"to_user_name", gift.recipient}, {"money", gift.amount}, {"msg", gift.message}},
                                  settle(balancesOnSuccess, {this, &ChangeGemController::ChangeChipComplete}));
}

void ChangeGemController::ChangeChipComplete(const Settlement& transfer) {
  AlertController& alerts = AlertController::api();
  // Status -1 comes with the service's own explanation; any other unpaid result gets the general
  // message.
  if (transfer.reply.status() == -1) return alerts.showAlert(transfer.reply.failureText());
  if (!transfer.paid) return alerts.showAlert("Lỗi Hệ Thống! Vui Lòng Thử Lại");
  alerts.showAlert("Tặng Gem Thành Công, Gem Tặng Sẽ Được Gửi Vào Hộp Thư Người Được Tặng!");
  form->showBalance();
  redrawHeader();
}

}  // namespace veska
