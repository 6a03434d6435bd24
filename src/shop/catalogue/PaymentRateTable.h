// A price list of the shop, for chips or for gems, and the copy of it that is kept for the run.
#pragma once

#include <optional>
#include <vector>

#include "core/web/API.h"
#include "engine/OrderedMap.h"
#include "engine/PerRun.h"
#include "engine/Text.h"

namespace veska {

enum class Currency { Chips, Gems };

struct Package {
  QString price;     // đồng as plain digits; for the store, dollars as shown
  Money amount = 0;  // chips or gems
  Money gold = 0;
  QString productId;  // in the store
  QString message;    // to send by SMS
};

struct PaymentRateTable {
  // Nothing unless the text is a JSON object. A package without a readable price or amount is left out.
  static std::optional<PaymentRateTable> parse(const QString& text, Currency currency);

  std::vector<Package> card;  // those of the first carrier stand for all
  std::vector<Package> store;
  int HeadLine = 0;                               // the short number that an SMS goes to
  OrderedMap<QString, std::vector<Package>> sms;  // by carrier
};

class PriceList : public Owner {
 public:
  explicit PriceList(Currency currency) : currency(currency) {}

  // Fetches the list unless it is stored.
  void RequestAPI();
  // With the product ids as the store knows them.
  const std::optional<PaymentRateTable>& table() const { return stored; }

 private:
  void ResponseAPI(const QString& text);

  const Currency currency;
  std::optional<PaymentRateTable> stored;
};

struct PriceLists {
  PriceList chips{Currency::Chips};
  PriceList gems{Currency::Gems};
  PriceList eventChips{Currency::Chips};
  QString CurrentProvider;  // the carrier last chosen for an SMS
};

inline PriceLists& priceLists() { return perRun<PriceLists>(); }

}  // namespace veska
