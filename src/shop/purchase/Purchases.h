// Pays for goods in the store or with a phone card, reports that to the web service and credits the
// player. It lasts for the run, so a payment is credited even when its screen has gone:
//
//   purchases().buyInStore(productOne, &API::RequestPaymentWheelInAppAndroid,
//                          {.credit = storeTurns, .answered = {this, &Wheel::showReply}});
//
// For a phone card, open a PopupCardControll, which asks for the card and charges it here.
#pragma once

#include <map>

#include "core/web/API.h"
#include "core/web/WebReply.h"
#include "engine/PerRun.h"

namespace veska {

inline constexpr auto kPurchaseSucceeded = "Giao dịch thành công.";
inline constexpr auto kPurchaseFailed = "Giao dịch không thành công.";

struct PhoneCard {
  QString carrier;  // in lower case
  QString price;    // the face value in đồng, as plain digits
  QString pin;      // never logged, nor is the serial
  QString serial;
};

// A request method of API, or a lambda of that shape where the form has further fields.
using StoreRequest = std::function<void(API&, const QString& store, const QString& productId,
                                        const QString& purchaseToken, onCallBackString done)>;
using CardRequest = std::function<void(API&, const QString& carrier, const QString& price, const QString& pin,
                                       const QString& serial, onCallBackString done)>;

// What becomes of a payment.
struct PurchaseOutcome {
  // Writes the goods of a successful reply into per-run state. A plain function, so that it can hold no screen.
  void (*credit)(const WebReply&) = nullptr;
  // Then the screen gets the reply's text, good or bad. When it has gone, the shared alert tells the player.
  onCallBackString answered = {};
  // The store has nothing to sell. Without this, the shared alert says that the purchase failed.
  Callback<> failed = {};
};

class Purchases : public Owner {
 public:
  // The product id is the registered one (see ProductIds.h). With a `pendingPrice`, the purchase waits
  // under that text in the payment history until the web service confirms it; that is for chips only.
  void buyInStore(const QString& productId, StoreRequest report, PurchaseOutcome outcome,
                  const QString& pendingPrice = {});
  void chargeCard(const PhoneCard& card, const CardRequest& request, PurchaseOutcome outcome);

 private:
  struct Order {
    StoreRequest report;
    PurchaseOutcome outcome;
    QString pendingPrice;
  };

  void report(const Order& order, const QString& productId, const QString& token);

  // By product, so that a late delivery is reported as what it is, whatever was asked for since.
  std::map<QString, Order> orders;
};

inline Purchases& purchases() { return perRun<Purchases>(); }

}  // namespace veska
