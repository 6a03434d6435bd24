// Price lists, top-ups, exchanges, rewarded video, the safe box and transfers.
#include "core/text/ConstText.h"
#include "core/web/API.h"
#include "engine/platform/Settings.h"

namespace veska {
namespace {

// Shared by the six card payments, which differ in their path. All four arguments are strings, so
// swapping two compiles and sends a wrong card; the PIN travels as "code".
Form cardChargeForm(const QString& cardType, const QString& cardPrice, const QString& pin, const QString& serial) {
  return {{"cardprice", cardPrice}, {"cardtype", cardType}, {"code", pin}, {"serial", serial}};
}

// What the safe box expects in place of no fields.
Form fillerForm() { return {{"test", "kkkk"}}; }

}  // namespace

// Adds the application's own ID, so callers supply just what the store gave them. It returns a
// plain Form, to which a caller can still add fields, as RequestBuyPigHammerByCard does with the
// card form.
Form API::inAppPaymentForm(const QString& store, const QString& productId, const QString& purchaseToken) {
  return {{"store", store},
          {"product_id", productId},
          {"package_id", settings().applicationId},
          {"purchase_token", purchaseToken}};
}

// The platform goes along because the price list is asked for by operating system; RequestShop_GEM
// does the same for gems.
void API::RequestShop(onCallBackString done) { BaseCallService("/game/paymentrate", {{"os", Const::PLATFORM}}, done); }

void API::RequestShop_GEM(onCallBackString done) {
  BaseCallService("/game/paymentgemrate", {{"os", Const::PLATFORM}}, done);
}

void API::RequestGetProductInAppId(onCallBackString done) { BaseCallService("/game/inappId", {}, done); }

void API::RequestCheckPaymentShop(onCallBackString done) { BaseCallService("/users/checkpayment/", {}, done); }

void API::RequestConfigPayment(onCallBackString done) { BaseCallService("/game/paymentcond", {}, done); }

void API::RequestVippointConfig(onCallBackString done) { BaseCallService("/game/vippoint", {}, done); }

void API::GetShopInfoEvent(onCallBackString done) { BaseCallService("/eventtop/paymentrate", {}, done); }

// Has the same form as the gem, wheel, fortune stick and event variants. The path alone decides
// what the card pays for, so a wrong one buys the wrong goods.
void API::RequestShopCard(const QString& cardType, const QString& cardPrice, const QString& pin, const QString& serial,
                          onCallBackString done) {
  BaseCallService("/payment/cardcharging2", cardChargeForm(cardType, cardPrice, pin, serial), done);
}

void API::RequestShopCard_GEM(const QString& cardType, const QString& cardPrice, const QString& pin,
                              const QString& serial, onCallBackString done) {
  BaseCallService("/payment/gemCard", cardChargeForm(cardType, cardPrice, pin, serial), done);
}

void API::RequestBuySpecwheelByCard(const QString& cardType, const QString& cardPrice, const QString& pin,
                                    const QString& serial, onCallBackString done) {
  BaseCallService("/payment/wheelcard", cardChargeForm(cardType, cardPrice, pin, serial), done);
}

void API::RequestMuaQueBoi(const QString& cardType, const QString& cardPrice, const QString& pin, const QString& serial,
                           onCallBackString done) {
  BaseCallService("/payment/xamcard", cardChargeForm(cardType, cardPrice, pin, serial), done);
}

void API::RequestBuyPigHammerByCard(const QString& hammerType, const QString& cardType, const QString& cardPrice,
                                    const QString& pin, const QString& serial, onCallBackString done) {
  // add() returns a reference to the temporary form, which lives until the whole call ends. That
  // is long enough, as APIThread encodes the body before it returns.
  BaseCallService("/payment/hammercard",
                  cardChargeForm(cardType, cardPrice, pin, serial).add("hammer_type", hammerType), done);
}

void API::RequestMuaItemEvent(const QString& cardType, const QString& cardPrice, const QString& pin,
                              const QString& serial, onCallBackString done) {
  BaseCallService("/eventtop/cardcharging", cardChargeForm(cardType, cardPrice, pin, serial), done);
}

// Past card payments can include PINs, so this path is on API.cpp's list of replies that are not
// logged.
void API::RequestCardHisData(onCallBackString done) { BaseCallService("/users/paymenthistory", {}, done); }

// Shares its path with RequestPaymentInAppIOS; what tells the two apart is the fields, here a
// product, a package and a purchase token.
void API::RequestPaymentInAppAndroid(const QString& store, const QString& productId, const QString& purchaseToken,
                                     onCallBackString done) {
  BaseCallService("/payment/inapp", inAppPaymentForm(store, productId, purchaseToken), done);
}

void API::RequestPaymentInAppAndroid_GEM(const QString& store, const QString& productId, const QString& purchaseToken,
                                         onCallBackString done) {
  BaseCallService("/payment/geminapp", inAppPaymentForm(store, productId, purchaseToken), done);
}

void API::RequestPaymentWheelInAppAndroid(const QString& store, const QString& productId, const QString& purchaseToken,
                                          onCallBackString done) {
  BaseCallService("/payment/wheel", inAppPaymentForm(store, productId, purchaseToken), done);
}

void API::RequestPaymentHammerInAppAndroid(const QString& store, const QString& productId, const QString& purchaseToken,
                                           onCallBackString done) {
  BaseCallService("/payment/hammer", inAppPaymentForm(store, productId, purchaseToken), done);
}

// Store purchases and cards have separate paths for the same goods: "/payment/xam" here,
// "/payment/xamcard" in RequestMuaQueBoi.
void API::RequestPaymentBoiToanInAppAndroid(const QString& store, const QString& productId,
                                            const QString& purchaseToken, onCallBackString done) {
  BaseCallService("/payment/xam", inAppPaymentForm(store, productId, purchaseToken), done);
}

void API::RequestPaymentEventInAppAndroid(const QString& store, const QString& productId, const QString& purchaseToken,
                                          onCallBackString done) {
  BaseCallService("/eventtop/inapp", inAppPaymentForm(store, productId, purchaseToken), done);
}

// Sends the receipt in place of product, package and token, so inAppPaymentForm does not fit here.
void API::RequestPaymentInAppIOS(const QString& store, const QString& receipt, onCallBackString done) {
  BaseCallService("/payment/inapp", {{"store", store}, {"receipt", receipt}}, done);
}

void API::RequestNapTichLuy(onCallBackString done) { BaseCallService("/users/getpaymentaccumulation", {}, done); }

// The tier is sent as "receive_index" with no offset added, so it must already be counted the way
// the server counts.
void API::ReceiveNapTichLuy(int tier, onCallBackString done) {
  BaseCallService("/users/receiveaccumulation", {{"receive_index", tier}}, done);
}

// Starts the video reward: the reply can carry a claim key, which RewardAds sends back as "adsk".
// For that reason the reply is not logged.
void API::RequestAds(int adsType, onCallBackString done) {
  BaseCallService("/users/requestads", {{"ads_type", adsType}}, done);
}

void API::RewardAds(const QString& adsKey, onCallBackString done) {
  BaseCallService("/users/rewardads", {{"adsk", adsKey}}, done);
}

// The same two steps as RequestAds and RewardAds, on paths of their own and without a type of
// video.
void API::RequestGlobalAds(onCallBackString done) { BaseCallService("/users/requestglobalads", {}, done); }

void API::RewardGlobalAds(const QString& adsKey, onCallBackString done) {
  BaseCallService("/users/rewardglobalads", {{"adsk", adsKey}}, done);
}

void API::UseGiftCode(const QString& code, onCallBackString done) {
  BaseCallService("/event/giftcode", {{"code", code}, {"version", 2}}, done);
}

void API::RequestExchangeData(onCallBackString done) { BaseCallService("/game/exchange", {}, done); }

// The field "amount" holds the value of the card, not a number of cards. The reply can carry the
// PIN of the card obtained and is therefore not logged.
void API::RequestExchangeCard(const QString& provider, int cardValue, onCallBackString done) {
  BaseCallService("/event/exchangecard", {{"provider", provider}, {"amount", cardValue}}, done);
}

void API::RequestExchangeChip(int gold, onCallBackString done) {
  BaseCallService("/event/exchangechip", {{"gold", gold}}, done);
}

void API::RequestGetChipToGemInfo(onCallBackString done) { BaseCallService("/userinfo/init", {}, done); }

// The amount is given in gems, the side being bought, whereas RequestExchangeChip names the gold.
void API::RequestChangeChipToGem(int gem, onCallBackString done) {
  BaseCallService("/userinfo/chiptogem", {{"gem", gem}}, done);
}

// With no fields Form would send "=", but the safe box expects a field, so the body is
// "test=kkkk". The "/userbank/" in the path keeps the reply out of the log.
void API::RequestCheckPass(onCallBackString done) { BaseCallService("/userbank/getinfo", fillerForm(), done); }

void API::RequestInitPass(const QString& email, const QString& secret, onCallBackString done) {
  BaseCallService("/userbank/createsecret", {{"email", email}, {"secret", secret}}, done);
}

// Sends no e-mail address or name; the session token is all that says whose secret is forgotten.
void API::RequestQuenMatKhau(onCallBackString done) { BaseCallService("/userbank/forgotSecret", fillerForm(), done); }

// The amount is text and goes exactly as given, separators included. A deposit needs no secret,
// while RequestRutChip must send one.
void API::RequestGuiChip(const QString& chip, onCallBackString done) {
  BaseCallService("/userbank/depositBank", {{"chip", chip}}, done);
}

void API::RequestRutChip(const QString& secret, const QString& chip, onCallBackString done) {
  BaseCallService("/userbank/withdrawBank", {{"chip", chip}, {"secret", secret}}, done);
}

void API::RequestInitChangeChip(onCallBackString done) { BaseCallService("/transfer/init", {}, done); }

// The receiver is identified by user name, not by ID as for skins and gifts.
void API::RequestChangeChip(const QString& message, const QString& receiver, Money amount, onCallBackString done) {
  BaseCallService("/transfer/transfer", {{"to_user_name", receiver}, {"money", amount}, {"msg", message}}, done);
}

// Names just the inbox message; no amount is sent, so the caller cannot choose how much is
// collected.
void API::RequestReceiveInbox(const QString& inboxId, onCallBackString done) {
  BaseCallService("/transfer/receiveTransfer", {{"inbox_id", inboxId}}, done);
}

}  // namespace veska
