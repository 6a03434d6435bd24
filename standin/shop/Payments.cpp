#include "standin/shop/Payments.h"

#include <QCryptographicHash>

#include "shop/purchase/ProductIds.h"
#include "standin/login/SignIn.h"

namespace veska::standin {
namespace {

constexpr Money kDongPerVipPoint = 1'000;
constexpr Money kLargestCard = 5'000'000;
constexpr auto kBadCard = "Mã thẻ không đúng hoặc thẻ đã được sử dụng";

std::string fingerprint(const QString& secret) {
  return QCryptographicHash::hash(secret.toUtf8(), QCryptographicHash::Sha256).toHex().toStdString();
}

Money totalPaid(Account& account) { return account.section("payments").value("total", Money{0}); }

Json itemsAfter(const Sale& sale) {
  Json items = sale.account.balances();
  items.update(sale.items);
  return items;
}

bool isWellFormedCard(const WebCall& call) {
  const Money price = call.number("cardprice");
  return price > 0 && price <= kLargestCard && !call.text("code").isEmpty() && !call.text("serial").isEmpty() &&
         std::ranges::count(kCarriers, call.text("cardtype")) == 1;
}

// What the card history shows of a PIN or serial: its last digits. The rest is never kept.
QString masked(const QString& secret) {
  constexpr qsizetype kShown = 3;
  const qsizetype shown = secret.size() > 2 * kShown ? kShown : 0;
  return QString(secret.size() - shown, '*') + secret.right(shown);
}

// A world saved before cards were masked keeps them in the clear until this runs.
void maskKeptCards(World& world) {
  for (Account& account : world.accounts) {
    const auto payments = account.sections.find("payments");
    if (payments == account.sections.end() || !payments->second.contains("cards")) continue;
    for (Json& card : payments->second.at("cards")) {
      if (!card.is_object() || !card.contains("info")) continue;
      for (const char* secret : {"code", "serial"}) {
        if (Json& info = card.at("info"); info.contains(secret) && info.at(secret).is_string())
          info[secret] = masked(info.at(secret).get<QString>());
      }
    }
  }
}

}  // namespace

Payments::Payments(StandIn& server) : Feature(server) {
  maskKeptCards(world);
  web.api("/game/inappId", {this, [this](WebCall& call) { call.reply({{"products", generalIds}}); }});
  web.api("/users/checkpayment/", {this, [](WebCall& call) { call.reply({{"payment_status", 1}}); }});
  web.api("/users/paymenthistory", {this, &Payments::tellHistory});
  const auto tellWhetherPaid = [](Account& account, Json& reply) {
    reply["first_payment"] = totalPaid(account) > 0 ? 1 : 0;
  };
  server.feature<SignIn>().onSignIn({this, tellWhetherPaid});
}

QString Payments::sellInStore(const QString& path, const QString& generalId, Money price, Grant grant) {
  const QString registeredId = ConvertPackageIAP(generalId);
  generalIds << generalId;
  products[registeredId] = {path, price, std::move(grant)};
  web.api(path, {this, &Payments::takeReport});
  return registeredId;
}

void Payments::sellByCard(const QString& path, Grant grant) {
  web.api(path, {this, [this, grant](WebCall& call) { takeCard(call, grant); }});
}

void Payments::takeReport(WebCall& call) {
  const auto refuse = [&call](const QString& reason) { call.reply({{"status", 0}, {"sms", reason}, {"msg", reason}}); };
  if (server.controls.takeFixed("storeReport")) return refuse("Chưa xác minh được giao dịch. Vui lòng thử lại sau.");

  const auto product = products.find(call.text("product_id"));
  const QString token = call.text("purchase_token");
  if (product == products.end() || product->second.path != call.path || token.isEmpty()) {
    return refuse("Giao dịch không hợp lệ.");
  }

  Sale sale{call.account(), call, product->second.price};
  Json& buyers = world.section("storeTokens");
  if (!buyers.contains(fingerprint(token))) {
    if (!complete(sale, product->second.grant)) return refuse(sale.refusal);
    buyers[fingerprint(token)] = sale.account.id;
  } else if (buyers[fingerprint(token)].get<QString>() == sale.account.id) {
    // The first answer may have been lost, and the buyer needs a yes to stop asking.
    sale.reply["msg"] = "Giao dịch này đã được ghi nhận.";
  } else {
    return refuse("Giao dịch không hợp lệ.");
  }
  sale.reply["items"]["items"] = itemsAfter(sale);
  call.reply(sale.reply);
}

void Payments::takeCard(WebCall& call, const Grant& grant) {
  const std::string card = fingerprint(call.text("cardtype") + ':' + call.text("code"));
  Json& usedCards = world.section("usedCards");
  if (!isWellFormedCard(call) || usedCards.contains(card)) {
    recordCard(call, false);
    return call.reply({{"status", 0}, {"msg", kBadCard}, {"sms", kBadCard}});
  }

  Sale sale{call.account(), call, call.number("cardprice")};
  if (!complete(sale, grant)) return call.reply({{"status", 0}, {"msg", sale.refusal}, {"sms", sale.refusal}});
  usedCards[card] = true;
  recordCard(call, true);
  sale.reply["items"] = itemsAfter(sale);
  call.reply(sale.reply);
}

bool Payments::complete(Sale& sale, const Grant& grant) {
  grant(sale);
  if (!sale.refusal.isEmpty()) return false;

  Account& account = sale.account;
  const int levelBefore = account.vipLevel();
  account.vipCollect += sale.price;
  account.vipPoint += static_cast<int>(sale.price / kDongPerVipPoint);
  account.section("payments")["total"] = totalPaid(account) + sale.price;
  if (account.vipLevel() > levelBefore) {
    sale.reply["msg_upgrade_vip"] = QString("Chúc mừng bạn đã lên VIP %1!").arg(account.vipLevel());
  }
  return true;
}

void Payments::recordCard(const WebCall& call, bool accepted) {
  const Json card = {
      {"amount", call.text("cardprice")}, {"code", masked(call.text("code"))}, {"serial", masked(call.text("serial"))}};
  call.account().section("payments")["cards"].push_back(
      Json{{"created_date", server.clock.dateTime().toString("dd/MM/yyyy HH:mm")},
           {"from", call.text("cardtype")},
           {"status", accepted ? 1 : -1},
           {"info", card}});
}

void Payments::tellHistory(WebCall& call) {
  Json cards = call.account().section("payments").value("cards", Json::array());
  if (cards.empty()) return call.replyText("->>>>Data empty");
  std::reverse(cards.begin(), cards.end());
  call.reply({{"data", cards}});
}

}  // namespace veska::standin
