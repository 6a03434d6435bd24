#include "standin/shop/TopUpShop.h"

#include <QLocale>

namespace veska::standin {
namespace {

constexpr int kShortNumber = 9999;

const Json& packages(const char* way) { return catalogue("shop/prices.json").at(way); }

void grantChips(Sale& sale, const Json& package) {
  const Money percent = catalogue("frame/vip.json").at(sale.account.vipLevel()).at("benefit").at("chip_commission");
  const Money chips = package.at("chip").get<Money>() * (100 + percent) / 100;
  sale.account.chip += chips;
  sale.account.gold += package.at("gold").get<Money>();
  sale.reply["msg"] = "Nạp thành công " + QLocale(QLocale::Vietnamese).toString(qlonglong{chips}) + " chip.";
}

void grantGems(Sale& sale, const Json& package) {
  const Money gems = package.at("gem");
  sale.account.gem += gems;
  sale.reply["msg"] = QString("Nạp thành công %1 kim cương.").arg(gems);
}

// The amounts of a package that belong in one currency's price list.
Json amounts(const Json& package, const std::vector<const char*>& keys) {
  Json entry;
  for (const char* key : keys) entry[key] = package.at(key);
  return entry;
}

Json smsSection() {
  Json section = {{"headline", kShortNumber}};
  for (const char* carrier : kCarriers) {
    for (const Json& package : packages("sms")) {
      Json entry = amounts(package, {"chip", "gold"});
      entry["sms"] =
          QString("VESKA %1 NAP%2").arg(QString(carrier).toUpper()).arg(package.at("price").get<int>() / 1000);
      section[carrier][package.at("price").dump()] = entry;
    }
  }
  return section;
}

}  // namespace

struct TopUpShop::Goods {
  QString listPath, cardPath, storePath;
  QString productPrefix;
  std::vector<const char*> amountKeys;
  void (*grant)(Sale&, const Json& package);
  bool bySms;
};

TopUpShop::TopUpShop(StandIn& server) : Feature(server) {
  sell({"/game/paymentrate",
        "/payment/cardcharging2",
        "/payment/inapp",
        "com.k8w.dorvane.",
        {"chip", "gold"},
        grantChips,
        true});
  sell({"/game/paymentgemrate", "/payment/gemCard", "/payment/geminapp", "gem.", {"gem"}, grantGems, false});
}

void TopUpShop::sell(const Goods& goods) {
  Payments& payments = server.feature<Payments>();
  Json list;

  for (const char* carrier : kCarriers) {
    for (const Json& package : packages("card")) {
      list["card"][carrier][package.at("price").dump()] = amounts(package, goods.amountKeys);
    }
  }
  const auto grantByCard = [grant = goods.grant](Sale& sale) {
    for (const Json& package : packages("card")) {
      if (package.at("price") == sale.price) return grant(sale, package);
    }
    sale.refusal = "Mệnh giá thẻ không hợp lệ.";
  };
  payments.sellByCard(goods.cardPath, {this, grantByCard});

  for (const Json& package : packages("store")) {
    const Money dollars = package.at("dollars");
    const QString id = goods.productPrefix + QString::number(dollars);
    Json& entry = list["inapp"][std::to_string(dollars)] = amounts(package, goods.amountKeys);
    entry["android"] = entry["ios"] = id;
    payments.sellInStore(goods.storePath, id, dollars * kDongPerDollar,
                         {this, [grant = goods.grant, &package](Sale& sale) { grant(sale, package); }});
  }

  if (goods.bySms) list["sms"] = smsSection();
  web.api(goods.listPath, {this, [list](WebCall& call) { call.reply(list); }});
}

}  // namespace veska::standin
