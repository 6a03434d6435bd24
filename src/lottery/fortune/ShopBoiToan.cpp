/*
 * Sells fortune sticks in two ways, by store purchase and by phone card, and both hand their
 * answer to showReply. That method reads no count from the reply: it has the owner redraw through
 * sticksChanged and then shows an alert. For store purchases the new count is taken over by
 * storeSticks.
 */
#include "lottery/fortune/ShopBoiToan.h"

#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "core/ui/AlertController.h"
#include "shop/purchase/OvalaPurchasingHelper.h"

namespace veska {
namespace {

constexpr auto kProduct = "xam";
constexpr auto PRICE_THE_CAO = "20000";

// The reply carries the new total, not an increase: with 3 sticks held, a current_xam of 7 makes
// 7, not 10. A missing or negative total changes nothing.
void storeSticks(const WebReply& reply) {
  if (const auto sticks = reply["current_xam"].toInt(); sticks && *sticks >= 0) myInfo().XAM_BOI_TOAN = *sticks;
}

}  // namespace

ShopBoiToan::ShopBoiToan(Node root, Node screen, Callback<> sticksChanged)
    : Component(root), popupBuyWithCard(screen), sticksChanged(std::move(sticksChanged)) {
  Popup(root).hideOnClose();
  onClick("inStore/buy", [this] { BuyInAppOnClick(); });
  onClick("byCard/buy", [this] { BuyTheCaoOnClick(); });
  OvalaPurchasingHelper::Instance().CallServiceGetProductInAppId();
}

void ShopBoiToan::Show() {
  // Read at each opening, so a change of the flag shows the next time the shop opens.
  theCao.show(gameHelper().EnablePayment);
  Popup(root).open();
}

void ShopBoiToan::BuyInAppOnClick() {
  purchases().buyInStore(kProduct, &API::RequestPaymentBoiToanInAppAndroid,
                         {.credit = storeSticks, .answered = {this, &ShopBoiToan::showReply}});
}

void ShopBoiToan::BuyTheCaoOnClick() {
  popupBuyWithCard->Init(PRICE_THE_CAO, CardPurpose::FortuneSticks, {this, &ShopBoiToan::showReply});
}

void ShopBoiToan::showReply(const QString& text) {
  const WebReply reply(text);
  // Called for refused purchases too; the owner merely redraws the count from myInfo().
  sticksChanged();
  if (reply.succeeded()) AlertController::api().showAlert(reply.msg());
  // Here even a refused card is explained in "sms".
  if (reply.status() == 0) AlertController::api().showAlert(reply.sms().isEmpty() ? reply.failureText() : reply.sms());
}

}  // namespace veska
