/*
 * Brings store purchases and card payments to one settlement: credit the goods, then answer the
 * screen or the player. A store purchase waits as an order under its product id until the store
 * delivers it, and its token then goes to the web service. A card needs no order, as its request
 * goes out at once.
 */
#include "shop/purchase/Purchases.h"

#include "core/state/GameHelper.h"
#include "core/ui/AlertController.h"
#include "core/ui/HostScreen.h"
#include "shop/purchase/OvalaPurchasingHelper.h"

namespace veska {
namespace {

constexpr auto kStoreName = "googleplay";

// The credit comes first, so `answered` finds the new state in place. It gets a refusal's text
// too, and then has to tell the player itself.
void settle(const PurchaseOutcome& outcome, const QString& text) {
  const WebReply reply(text);
  if (reply.succeeded() && outcome.credit) outcome.credit(reply);
  if (outcome.answered) return outcome.answered(text);
  if (HostScreen* host = HostScreen::current()) host->UpdateInfoUser();
  AlertController::api().showAlert(reply.succeeded() ? reply.msg() : reply.failureText());
}

void announceFailure(const PurchaseOutcome& outcome) {
  if (outcome.failed) return outcome.failed();
  AlertController::api().showAlert(kPurchaseFailed);
}

}  // namespace

void Purchases::buyInStore(const QString& productId, StoreRequest request, PurchaseOutcome outcome,
                           const QString& pendingPrice) {
  orders[productId] = {std::move(request), std::move(outcome), pendingPrice};
  const auto delivered = [this, productId](const QString& deliveredId, const QString& token, bool paid) {
    if (!paid) return announceFailure(orders.at(productId).outcome);
    // If A is delivered after B was asked for, A's own order is reported. An id without an order
    // uses B's, still under the delivered id.
    report(orders.at(orders.contains(deliveredId) ? deliveredId : productId), deliveredId, token);
  };
  OvalaPurchasingHelper& store = OvalaPurchasingHelper::Instance();
  store.CallServiceGetProductInAppId();  // in case the screen's own attempt failed
  store.OnPurchaseClicked(productId, {this, delivered});
}

void Purchases::report(const Order& order, const QString& productId, const QString& token) {
  // Copies the outcome, since a new order for the same product may replace this one before the
  // reply.
  const onCallBackString answered(this, [token, outcome = order.outcome](const QString& text) {
    if (WebReply(text).succeeded()) gameHelper().dictHisBuyInApp.erase(token);
    settle(outcome, text);
  });
  // Written before the request goes out, so that the reply's erase finds it.
  if (!order.pendingPrice.isEmpty()) {
    gameHelper().dictHisBuyInApp[token] = {token, order.pendingPrice, kStoreName, productId, answered};
  }
  order.report(API::Instance(), kStoreName, productId, token, answered);
}

void Purchases::chargeCard(const PhoneCard& card, const CardRequest& request, PurchaseOutcome outcome) {
  request(API::Instance(), card.carrier, card.price, card.pin, card.serial,
          {this, [outcome = std::move(outcome)](const QString& text) { settle(outcome, text); }});
}

}  // namespace veska
