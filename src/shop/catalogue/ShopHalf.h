// What a shop offers of one currency: the ways to pay, and the packages of each.
#pragma once

#include "engine/Component.h"
#include "shop/catalogue/PaymentRateTable.h"
#include "shop/purchase/CardForm.h"

namespace veska {

class ShopHalf : public Component {
 public:
  // What the player has picked.
  struct Choices {
    Callback<Currency, const QString& /*price*/> cardValue;
    Callback<Currency, const PhoneCard&> typedCard;
    Callback<Currency, const Package&> storeProduct;
    Callback<const QString& /*message*/, int /*shortNumber*/> sms;
  };

  ShopHalf(Node root, Currency currency, Choices choices);

  // Shows the toggles of the ways to pay that the server has opened.
  void showOpenWays();
  // For a device without a store.
  void offerCardsOnly();
  // Makes the rows, unless it has already.
  void build(const PaymentRateTable& table, bool bonusInStore = true);
  void clearCardForm() const { form.clear(); }

 private:
  void SetEnablePanelContent();
  void InitCard(const std::vector<Package>& packages);
  void InitInApp(const std::vector<Package>& packages, bool withBonus);
  void InitSms(const PaymentRateTable& table);
  void ItemSmsOnClick(const PaymentRateTable& table, const QString& price);
  // The percent that the player's VIP level adds to a top-up of chips.
  std::optional<Money> vipPercent() const;
  enum class Way { Card, Store, Sms };
  // A card shows its face value and what it gives of the currency; the store and an SMS add the gold.
  void addPackage(const List& list, const Package& package, Way way, bool withBonus,
                  std::function<void()> tapped) const;

  const Currency currency;
  const Choices choices;
  Toggle toggleCard = part("byCard");
  Toggle toggleIAP = part("byStore");
  Toggle toggleSMS = part("bySms");
  CardForm form = part("form");
  bool built = false;
};

}  // namespace veska
