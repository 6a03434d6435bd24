// Sells fortune sticks and draws them. A test has the next draw win a phone card with controls.fix("fortuneCard", 1).
#pragma once

#include "standin/shop/Payments.h"

namespace veska::standin {

// Purchases add sticks to the account and each draw uses one up, so the account's count links the
// shop to the web call. Both ways to pay share addSticks and differ in where the reply carries the
// new total.
class FortuneSticks : public Feature {
 public:
  explicit FortuneSticks(StandIn& server) : Feature(server) {
    Payments& payments = server.feature<Payments>();
    payments.sellInStore("/payment/xam", "xam", kDongPerDollar,
                         {this, [](Sale& sale) { sale.reply["current_xam"] = addSticks(sale); }});
    payments.sellByCard("/payment/xamcard", {this, [](Sale& sale) { sale.items["xam"] = addSticks(sale); }});
    web.api("/event/fortunetelling", {this, &FortuneSticks::draw});
  }

 private:
  static constexpr Money kStickPrice = 5'000;  // đồng
  static constexpr int kDrawsPerCard = 25;

  // Counts whole sticks only and returns the new total, not the number bought: 20,000 đồng adds 4
  // sticks, and 12,000 adds 2.
  static int addSticks(Sale& sale) { return sale.account.fortuneSticks += static_cast<int>(sale.price / kStickPrice); }

  void draw(WebCall& call) {
    Account& account = call.account();
    if (account.fortuneSticks <= 0) return call.refuse("Bạn đã hết xăm.");
    Json stick = chance.pick(catalogue("lottery/sticks.json"));
    // Read as a number here, before the update below turns the field into text.
    const Money won = stick.at("chip").get<Money>();
    account.chip += won;
    // The draw's numbers travel as text.
    stick.update({{"status", 1},
                  {"chip", QString::number(won)},
                  {"idxam", QString::number(stick.at("idxam").get<int>())},
                  {"xam", QString::number(--account.fortuneSticks)},
                  {"final_chip", QString::number(account.chip)}});
    // Any fixed value brings the card, whatever it is, and the random roll is then skipped.
    if (server.controls.takeFixed("fortuneCard") || chance.oneIn(kDrawsPerCard)) {
      stick["card"] = {{"amount", "20000"}, {"provider", chance.pick(kCarriers)}};
    }
    call.reply(stick);
  }
};

}  // namespace veska::standin
