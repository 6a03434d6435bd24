/*
 * Fills one currency's side of a shop with the ways to pay and the packages of each, and reports
 * what the player picks. The constructor wires the toggles and the card form; build() later turns
 * the rate table into rows for cards, store and SMS. No payment is made here: taps leave through
 * the callbacks in choices. The chosen SMS carrier is kept in priceLists(), outside this object,
 * and is read again whenever a carrier row is filled or an SMS package is tapped.
 */
#include "shop/catalogue/ShopHalf.h"

#include "core/state/DataHelper.h"
#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"

namespace veska {
namespace {

using Utilities::GetStringMoneyByLong;

constexpr int kPackagePictures = 6;

// The bonus ("thưởng") of so many percent, in two steps so that a huge amount cannot overflow.
QString ChipThuongPhanTram(Money percent, Money chips) {
  // Hundreds and remainder are taken apart without losing anything: 15 percent of 12,345 is 123 *
  // 15 = 1845 plus 45 * 15 / 100 = 6, so 1851, the same as multiplying first and rounding down.
  return GetStringMoneyByLong(chips / 100 * percent + chips % 100 * percent / 100);
}

QString carrierLabel(QString key) { return key.replace(key.left(1), key.left(1).toUpper()); }

// The price arrives as text; one that cannot be parsed shows as 0.
QString faceValueOf(const Package& package) { return GetStringMoneyByLong(parseLong(package.price).value_or(0)); }

}  // namespace

ShopHalf::ShopHalf(Node root, Currency currency, Choices chosen)
    : Component(root), currency(currency), choices(std::move(chosen)) {
  for (const Toggle& way : {toggleCard, toggleIAP, toggleSMS}) way.onSelect([this] { SetEnablePanelContent(); });
  onClick("form/pay", [this] {
    const Dropdown priceProvider = part("faceValue");
    const auto card = form.CheckInput(priceProvider.options().value(priceProvider.index()));
    // The plain name would mean the constructor's parameter, which the lambda does not capture, so
    // the member needs this->.
    if (card) choices.typedCard(this->currency, *card);
  });
  showOpenWays();
  // Must follow showOpenWays(), which would hide the card toggle again wherever the server has
  // card payment closed.
  if (myInfo().IS_APK_PURE) offerCardsOnly();
  SetEnablePanelContent();
}

void ShopHalf::showOpenWays() {
  const GameHelper& game = gameHelper();
  part("ways").show(game.EnablePayment);
  toggleCard.show(game.EnablePayment && game.CardPayment.card);
  toggleSMS.show(game.EnablePayment && game.CardPayment.sms);
}

void ShopHalf::offerCardsOnly() {
  toggleCard.show();
  toggleIAP.hide();
  toggleCard.setOn();
}

void ShopHalf::SetEnablePanelContent() {
  part("cardPanel").show(toggleCard.isOn());
  part("storePanel").show(toggleIAP.isOn());
  part("smsPanel").show(toggleSMS.isOn());
}

void ShopHalf::build(const PaymentRateTable& table, bool bonusInStore) {
  // The flag is set by the first call whatever the table holds, so call this only once the prices
  // are there; a later table is ignored.
  if (std::exchange(built, true)) return;
  InitCard(table.card);
  InitSms(table);
  InitInApp(table.store, bonusInStore);
}

// None for gems, below VIP 1, or when the level's percent does not parse; callers then leave out
// the bonus and the badge.
std::optional<Money> ShopHalf::vipPercent() const {
  if (currency == Currency::Gems || myInfo().MY_ID_VIP < 1) return {};
  return parseInt(dataHelper().DicVipData.value(myInfo().MY_ID_VIP).ThuongPhanTram);
}

void ShopHalf::addPackage(const List& list, const Package& package, Way way, bool withBonus,
                          std::function<void()> tapped) const {
  // Counted before the row is added, so the first package gets picture 1, and the sixth and all
  // later ones share picture 6.
  const int rank = std::min(list.size() + 1, kPackagePictures);
  list.add([=, this](const Node& row) {
    Picture(row.part("picture"))
        .setSprite(QString(currency == Currency::Gems ? "SHOP/gem%1" : "SHOP/gold%1").arg(rank));
    Label(row.part("amount")).setText(GetStringMoneyByLong(package.amount));
    // A store price is shown as the text it came in, while card and SMS prices are numbers to be
    // formatted.
    Label(row.part("price")).setText(way == Way::Store ? package.price : faceValueOf(package));
    const bool withGold = way != Way::Card && currency == Currency::Chips;
    Label(row.part("gold")).setText(withGold ? GetStringMoneyByLong(package.gold) : QString());
    row.part("goldLine").show(withGold);
    const auto percent = withBonus ? vipPercent() : std::nullopt;
    Label(row.part("bonus")).setText(percent ? "+" + ChipThuongPhanTram(*percent, package.amount) : QString());
    row.part("vipBadge").show(percent.has_value());
    Button(row).onClick(tapped);
  });
}

void ShopHalf::InitCard(const std::vector<Package>& packages) {
  if (const auto percent = vipPercent()) {
    Label(part("vipLevel")).setText("VIP " + QString::number(myInfo().MY_ID_VIP));
    Label(part("vipPercent")).setText(QString::number(*percent) + "%");
    part("vipBanner").show();
  }
  for (const Package& package : packages) {
    addPackage(part("cardValues"), package, Way::Card, true,
               [this, package] { choices.cardValue(currency, package.price); });
  }
  form.setDataCardCombobox();
}

void ShopHalf::InitInApp(const std::vector<Package>& packages, bool withBonus) {
  for (const Package& package : packages) {
    addPackage(part("products"), package, Way::Store, withBonus,
               [this, package] { choices.storeProduct(currency, package); });
  }
}

// The packages shown are the first carrier's; the carrier chosen decides only the message.
void ShopHalf::InitSms(const PaymentRateTable& table) {
  const List carriers = part("smsCarriers");
  const QString chosenBefore = priceLists().CurrentProvider;
  QString chosen;
  for (const auto& [carrier, packages] : table.sms) {
    if (!checkShowItemCard(carrier)) continue;
    // The first carrier that may be shown is the fallback, and the earlier choice replaces it if
    // it turns up. With A, B and C shown and B chosen before, this goes A, B and stays B; without
    // B in the table it stays A.
    if (chosen.isEmpty() || carrier == chosenBefore) chosen = carrier;
    // The carriers' toggles lie in rows of their own: the chosen one is the one the price lists name.
    carriers.add([carriers, carrier](const Node& filled) {
      const Toggle row = filled;
      row.set("text", carrierLabel(carrier));
      row.setOn(carrier == priceLists().CurrentProvider);
      row.onSelect([carriers, carrier] {
        // Set before the refill, because each row compares its carrier with this value to decide
        // whether it is on.
        priceLists().CurrentProvider = carrier;
        carriers.refill();
      });
    });
  }
  // With no carrier to show, the earlier choice stays untouched and no packages are listed. An
  // empty table ends here too, so begin() below has an entry to read.
  if (carriers.isEmpty()) return;
  priceLists().CurrentProvider = chosen;
  for (const Package& package : table.sms.begin()->second) {
    addPackage(part("smsPackages"), package, Way::Sms, false,
               [this, table, package] { ItemSmsOnClick(table, package.price); });
  }
}

void ShopHalf::ItemSmsOnClick(const PaymentRateTable& table, const QString& price) {
  // The tapped row came from the first carrier, so its price text is looked up among the chosen
  // carrier's packages to find that carrier's message. A price it does not sell gives an empty
  // message.
  const std::vector<Package> packages = table.sms.value(priceLists().CurrentProvider);
  const auto package = std::ranges::find(packages, price, &Package::price);
  choices.sms(package == packages.end() ? QString() : package->message, table.HeadLine);
}

}  // namespace veska
