/*
 * Carries a purchase from the chosen package to the new balance, for shops that add their halves
 * with addHalf(). open() may first ask whether payment is allowed; ShowInfoShopInApp() then has
 * the derived shop build its lists. A card is confirmed before it is charged, an SMS package opens
 * a prepared message, and a store product goes through purchases(). UpdateChip() applies the
 * balances of a card or store reply, while the Rsp methods show the result and tell the host
 * through callBackShopCard.
 */
#include "shop/catalogue/ShopFrame.h"

#include <QUrl>

#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "core/ui/LoadingManager.h"
#include "engine/Markup.h"
#include "engine/platform/Platform.h"
#include "shop/purchase/OvalaPurchasingHelper.h"

namespace veska {
namespace {

void storeUpgradeMessage(const WebReply& reply) {
  const JSONNode message = reply["msg_upgrade_vip"];
  // Rewritten by each reply, so one without the field clears the message of an earlier purchase.
  gameHelper().IsUpgradeVip = message.isNull() ? QString() : message.text();
}

void UpdateChip(const WebReply& reply) {
  reply.balances().apply();
  storeUpgradeMessage(reply);
}

}  // namespace

ShopHalf& ShopFrame::addHalf(const QString& path, Currency currency) {
  // The halves share these callbacks, and the currency passed along tells which of them was used.
  const ShopHalf::Choices choices{.cardValue = {this, &ShopFrame::askForCard},
                                  .typedCard = {this, &ShopFrame::OpenPopupConfrim},
                                  .storeProduct = {this, &ShopFrame::ItemInAppOnClick},
                                  .sms = {this, &ShopFrame::offerSms}};
  return *halves.emplace_back(&attach<ShopHalf>(path, currency, choices));
}

void ShopFrame::open(bool checkPayment) {
  if (checkPayment) {
    LoadingManager::ENABLE(true);
    API::Instance().RequestCheckPaymentShop({this, &ShopFrame::CheckCompletePaymentShop});
  } else {
    ShowInfoShopInApp();
  }
  // While a check is under way, the panel already shows and its lists follow with the answer.
  root.bringToFront();
  panel.show();
}

void ShopFrame::Hide() {
  Alert.Hide();
  panel.hide();
}

void ShopFrame::CheckCompletePaymentShop(const QString& text) {
  LoadingManager::ENABLE(false);
  // Another status leaves EnablePayment as it was, and the lists are built all the same.
  if (WebReply(text)["payment_status"].asInt() == 1) {
    gameHelper().EnablePayment = true;
    for (ShopHalf* half : halves) {
      half->showOpenWays();
      if (myInfo().PC_VERSION || myInfo().IS_APK_PURE) half->offerCardsOnly();
    }
  }
  ShowInfoShopInApp();
}

void ShopFrame::ShowInfoShopInApp() {
  // The default of -1 stands for a missing entry, so the promotion is shown once some other number
  // has been stored.
  if (platform().preferences->integer("isShowed", -1) != -1) {
    Label(panel.part("multiplier")).setText("X" + myInfo().PROMOTION_IN_APP["value"].text());
    panel.part("promotion").show();
  }
  OvalaPurchasingHelper::Instance().CallServiceGetProductInAppId();
  buildPriceLists();
}

void ShopFrame::askForCard(Currency currency, const QString& price) {
  PopupCard->askForCard(price, {this, [this, currency](const PhoneCard& card) { OpenPopupConfrim(currency, card); }});
}

void ShopFrame::OpenPopupConfrim(Currency currency, const PhoneCard& card) {
  popupConfirm.ask(card, {this, [this, currency](const PhoneCard& sure) { ChargingCardOnClick(currency, sure); }});
}

void ShopFrame::ChargingCardOnClick(Currency currency, const PhoneCard& card) {
  // The exchange sets the flag and gives its old value: a first call finds false and goes on, a
  // second finds true and stops until RspShopCard() clears it.
  if (std::exchange(isRequestingCard, true)) return;
  panelProcessingPayment.show();
  // UpdateChip is given without an owner, so crediting does not hang on this shop, whereas
  // RspShopCard is tied to it.
  purchases().chargeCard(card, currency == Currency::Gems ? &API::RequestShopCard_GEM : &API::RequestShopCard,
                         {.credit = UpdateChip, .answered = {this, &ShopFrame::RspShopCard}});
}

void ShopFrame::RspShopCard(const QString& text) {
  const WebReply reply(text);
  // Cleared for a refusal as well, or the next card would be ignored.
  isRequestingCard = false;
  panelProcessingPayment.hide();
  storeUpgradeMessage(reply);
  popupPurchased.Show(reply.succeeded() ? reply.msg() : reply.failureText());
  if (!gameHelper().IsUpgradeVip.isEmpty()) Alert.Show(gameHelper().IsUpgradeVip);
  // A refused card stays as typed, to be corrected.
  if (reply.succeeded()) {
    if (PopupCardControll* popup = PopupCard.ifCreated()) popup->ClosePopupCard();
    for (const ShopHalf* half : halves) half->clearCardForm();
  }
  callBackShopCard();
}

void ShopFrame::offerSms(const QString& message, int shortNumber) {
  if (message.isEmpty()) return Alert.Show("Nhà mạng này không có gói bạn chọn.");
  const QString number = QString::number(shortNumber);
  // Encoding keeps spaces and signs such as & from breaking the link: "A 10" becomes "A%2010".
  const QString link = "sms:" + number + "?&body=" + QUrl::toPercentEncoding(message);
  Full.Ask(escapeMarkup(message) + "\ngửi " + number, {this, [link] { platform().links->open(link); }});
}

void ShopFrame::ItemInAppOnClick(Currency currency, const Package& product) {
  const auto failed = [this] { Alert.Show(kPurchaseFailed, {this, &ShopFrame::ShowPopupUpgradeVippoint}); };
  const PurchaseOutcome outcome{UpdateChip, {this, &ShopFrame::RspPaymentInApp}, {this, failed}};
  if (currency == Currency::Gems) {
    return purchases().buyInStore(product.productId, &API::RequestPaymentInAppAndroid_GEM, outcome);
  }
  // The price goes along only from a shop made with Pending::Recorded; the event's shop passes an
  // empty one.
  purchases().buyInStore(product.productId, &API::RequestPaymentInAppAndroid, outcome,
                         pending == Pending::Recorded ? product.price : QString());
}

void ShopFrame::RspPaymentInApp(const QString& text) {
  const WebReply reply(text);
  if (reply.succeeded()) {
    callBackShopCard();
    Alert.Show(reply.msg(), {this, &ShopFrame::ShowPopupUpgradeVippoint});
  } else if (reply.status() == 0 || !reply.valid()) {
    // The reply's own SMS text comes before the general failure text.
    Alert.Show(reply.sms().isEmpty() ? reply.failureText() : reply.sms());
  }
}

void ShopFrame::ShowPopupUpgradeVippoint() {
  if (gameHelper().IsUpgradeVip.isEmpty()) return Alert.Hide();
  Alert.Show(gameHelper().IsUpgradeVip, {this, [this] {
                                           Alert.Hide();
                                           // Cleared in the alert's callback, so that the same
                                           // message does not come up again after a later purchase
                                           // that brings none.
                                           gameHelper().IsUpgradeVip.clear();
                                         }});
}

}  // namespace veska
