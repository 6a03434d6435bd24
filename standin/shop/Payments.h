// Takes real money, by store purchase or phone card, for any feature that has something to sell:
//
//   Payments& payments = server.feature<Payments>();
//   packId = payments.sellInStore("/payment/wheel", "wheel_5", 100'000, {this, [this](Sale& sale) {
//     sale.reply["current_wheel"] = addTurns(sale.account, 5);
//   }});
//   payments.sellByCard("/payment/wheelcard", {this, [this](Sale& sale) {
//     sale.items["wheel"] = addTurns(sale.account, sale.price / kTurnPrice);
//   }});
//
// It takes each token and each card once, keeps the card history, gives VIP points, and adds what was paid to
// account.section("payments")["total"]. Any card is good the first time. A test has the next store report refused
// with controls.fix("storeReport", 0).
#pragma once

#include "standin/StandIn.h"

namespace veska::standin {

inline constexpr Money kDongPerDollar = 25'000;
inline constexpr std::array kCarriers{"viettel", "mobifone", "vinaphone"};

// One payment, while its goods are granted.
struct Sale {
  Account& account;
  const WebCall& call;  // for further fields, such as "hammer_type" or "item_id"
  Money price;          // đồng
  // Add keys, or reword "msg".
  Json reply = {{"status", 1}, {"msg", "Giao dịch thành công."}};
  // Joins the balances in the reply's "items".
  Json items = Json::object();
  // Set it, and grant nothing, to turn the payment down. The card or token stays good.
  QString refusal = {};
};

class Payments : public Feature {
 public:
  using Grant = Callback<Sale&>;

  explicit Payments(StandIn& server);

  // Lists a product under its general id and takes its reports at the path. Returns the id that the client
  // registers it under ("r46.wheel_5"), which is the one to send wherever the client does not rewrite it.
  QString sellInStore(const QString& path, const QString& generalId, Money price, Grant grant);
  void sellByCard(const QString& path, Grant grant);

 private:
  struct Product {
    QString path;
    Money price;
    Grant grant;
  };

  void takeReport(WebCall& call);
  void takeCard(WebCall& call, const Grant& grant);
  // Grants the goods and books the payment; false when the seller has refused.
  bool complete(Sale& sale, const Grant& grant);
  void recordCard(const WebCall& call, bool accepted);
  void tellHistory(WebCall& call);

  QStringList generalIds;
  std::map<QString, Product> products;  // by registered id
};

}  // namespace veska::standin
