/*
 * Turns the shop service's JSON into price lists and keeps the first usable one for each
 * PriceList. RequestAPI() asks only while nothing is stored, and ResponseAPI() stores a table once
 * it holds at least one package. The currency decides both which request is sent and which amount
 * field is read.
 */
#include "shop/catalogue/PaymentRateTable.h"

#include "shop/purchase/ProductIds.h"

namespace veska {
namespace {

std::vector<Package> parsePackages(const JSONNode& byPrice, Currency currency) {
  std::vector<Package> packages;
  for (const auto& [price, entry] : byPrice.members()) {
    const auto amount = entry[currency == Currency::Gems ? "gem" : "chip"].toLong();
    // The price is the member's key and must be above 0, while an amount of 0 is accepted.
    if (!(price.toFloat() > 0 && amount && *amount >= 0)) continue;
    packages.push_back({price, *amount, entry["gold"].asLong(), entry["android"].text(), entry["sms"].text()});
  }
  return packages;
}

// The list names round prices, and the store charges a cent less.
QString storePrice(const QString& listed) {
  // A listed 5 becomes "$ 4.99": the float holds about 4.9899998, which seven significant digits
  // round to 4.99.
  constexpr int kFloatDigits = 7;
  return "$ " + QString::number(listed.toFloat() - 0.01F, 'g', kFloatDigits);
}

}  // namespace

std::optional<PaymentRateTable> PaymentRateTable::parse(const QString& text, Currency currency) {
  const JSONNode json = JSONNode::Parse(text);
  if (!json.isObject()) return {};

  PaymentRateTable table;
  table.card = parsePackages(json["card"][0], currency);
  table.store = parsePackages(json["inapp"], currency);
  // A store purchase is made by product id, so an entry without one cannot be sold.
  std::erase_if(table.store, [](const Package& package) { return package.productId.isEmpty(); });
  for (Package& package : table.store) package.price = storePrice(package.price);

  table.HeadLine = json["sms"]["headline"].asInt();
  if (currency == Currency::Gems || table.HeadLine <= 0) return table;
  for (const auto& [carrier, packages] : json["sms"].members()) {
    // Passes over plain values that stand beside the carriers, such as "headline".
    if (packages.isObject()) table.sms[carrier] = parsePackages(packages, currency);
  }
  return table;
}

void PriceList::RequestAPI() {
  if (stored) return;
  const auto request = currency == Currency::Gems ? &API::RequestShop_GEM : &API::RequestShop;
  (API::Instance().*request)({this, &PriceList::ResponseAPI});
}

void PriceList::ResponseAPI(const QString& text) {
  auto table = PaymentRateTable::parse(ConvertPackageIAP(text), currency);
  // A refusal is an object too, and must not stand in for the prices for the rest of the run.
  if (table && !(table->card.empty() && table->store.empty() && table->sms.empty())) stored = std::move(table);
}

}  // namespace veska
