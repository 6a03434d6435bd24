/*
 * Lets the player pick an amount of gems or points with held buttons, shows what it would yield,
 * and sends the exchange. Both directions share storeExchange, which stores the new balances and
 * then resets the popup.
 */
#include "minigames/xeng/PopupExchangeXeng.h"

#include "core/state/MyInfo.h"
#include "core/ui/AlertController.h"
#include "core/web/API.h"
#include "core/web/WebReply.h"

namespace veska {

PopupExchangeXeng::PopupExchangeXeng(Node root) : Component(root) {
  // The closing callback runs while the popup is still visible.
  Popup(root).onClose([this, root] {
    onClosed();
    root.hide();
  });
  const auto hold = [this](const char* control, auto step) { holdButtonHelper.bind(part(control), {this, step}); };
  // The comparison adds 1 below the balance and 0 at it, so holding the button stops there.
  hold("moreGems", [this] { chooseGems(txtGem.value() + (txtGem.value() < myInfo().GEM)); });
  hold("fewerGems", [this] { chooseGems(txtGem.value() - (txtGem.value() > 0)); });
  // The last step may overshoot the balance; the service judges the request.
  hold("morePoints", [this] {
    // At 10 points per gem and a balance of 25, the steps go 10, 20, 30 and then stop.
    if (txtPoint.value() < myInfo().BAR_POINT) choosePoints(txtPoint.value() + rates.PointToGem);
  });
  hold("fewerPoints", [this] {
    // Refuses a step that would go below zero.
    if (txtPoint.value() >= rates.PointToGem) choosePoints(txtPoint.value() - rates.PointToGem);
  });
  onClick("toPoints", [this] { ExchangeGemToPoint(); });
  onClick("toGems", [this] { ExchangePointToGem(); });
}

void PopupExchangeXeng::Show() {
  chooseGems(0);
  choosePoints(0);
  root.show();
}

void PopupExchangeXeng::chooseGems(Money gems) {
  txtGem.set(gems);
  txtEchangePoint.set(gems * rates.GemToPoint);
}

void PopupExchangeXeng::choosePoints(Money points) {
  txtPoint.set(points);
  // The rate is 0 until the service has told it, and dividing by it would crash.
  txtExchangeGem.set(rates.PointToGem > 0 ? points / rates.PointToGem : 0);
}

void PopupExchangeXeng::ExchangeGemToPoint() {
  if (txtGem.value() <= 0) return AlertController::api().showAlert("Chọn Số Kim Cương Bạn Muốn Quy Đổi!");
  API::Instance().RequestGemToPoint(static_cast<int>(txtGem.value()), storeExchange());
}

void PopupExchangeXeng::ExchangePointToGem() {
  if (txtPoint.value() <= 0) return AlertController::api().showAlert("Chọn Số Điểm Bạn Muốn Quy Đổi!");
  API::Instance().RequestPointToGem(static_cast<int>(txtPoint.value()), storeExchange());
}

// The new balances are stored even when the machine has been left meanwhile.
Callback<const QString&> PopupExchangeXeng::storeExchange() {
  // Bound to myInfo() and not to the popup, whose reference is tested before use. An open popup
  // starts again from zero; a hidden one runs onClosed instead.
  return {&myInfo(), [popup = Ref(*this)](const QString& text) {
            const WebReply reply(text);
            const auto points = reply["bar_point"].toInt();
            const auto gems = reply["gem"].toLong();
            // Both balances must be present, or neither is stored.
            if (!reply.succeeded() || !points || !gems) return;
            myInfo().BAR_POINT = *points;
            myInfo().GEM = *gems;
            AlertController::api().showAlert("Quy Đổi Thành Công!");
            if (popup) popup->root.active() ? popup->Show() : popup->onClosed();
          }};
}

}  // namespace veska
