/*
 * Lists the protective items and sells the chosen one for a number of days, by chips, through the
 * store or by referring the player to the administrators. avoidItemClick() records the item in
 * curItemAvoid and fills the first box; the chip offers there lead to a second box that confirms
 * the price. Both ways of paying read curItemAvoid, so it must be set before either box is used.
 * Chip purchases end in RspBuyByChip(), while store purchases report to an address of their own.
 */
#include "estate/items/ProtectionShelf.h"

#include "core/net/SFS.h"
#include "core/state/DataHelper.h"
#include "core/text/Utilities.h"
#include "core/ui/AlertController.h"
#include "engine/Markup.h"
#include "engine/platform/Platform.h"
#include "shop/Settlement.h"
#include "shop/purchase/OvalaPurchasingHelper.h"
#include "shop/purchase/ProductIds.h"
#include "shop/purchase/Purchases.h"

namespace veska {
namespace {

// What the store and phone cards buy, whatever the item's prices in chips are.
constexpr std::array kPaidDays{30, 60, 90, 120};
constexpr auto kNotInStore = "non";

// The picture is blanked first because the box is reused: without this, the previous item would
// stay visible until the new image has loaded.
void showPicture(const AvoidItem& item, const Picture& picture) {
  picture.setSprite({});
  picture.load(API::DOMAIN() + "/files/" + item.image);
}

void referToAdministrators() {
  AlertController& alerts = AlertController::api();
  alerts.showAlert("Liên Hệ Admin", {&alerts, [] { platform().links->open(dataHelper().ZALO_ADD); }});
}

// The reply's text is shown on success and failure alike; only a success goes on to ask the zone
// for fresh data and to call bought.
void RspBuyByChip(const Settlement& result, const Callback<>& bought) {
  AlertController::api().showAlert(escapeMarkup(result.reply.failureText()));
  if (!result.reply.succeeded()) return;
  SFS::Instance().SendZoneRefreshData();
  bought();
}

}  // namespace

ProtectionShelf::ProtectionShelf(Node root, Node box)
    : Component(root), PannelBuyAvoidItem(box.part("ways")), BuyTypePopup(box.part("chipOffer")) {
  for (const Popup& popup : {PannelBuyAvoidItem, BuyTypePopup}) {
    popup.hideOnClose();
    popup.onTouchOutside([popup] { popup.hide(); });
  }
  // These buttons are bound once for all items, since the item is looked up in curItemAvoid at the
  // tap; only the number of days is fixed here.
  for (const int days : kPaidDays) {
    Button(PannelBuyAvoidItem.part(QString("card%1").arg(days))).onClick([] { referToAdministrators(); });
    const Button store = PannelBuyAvoidItem.part(QString("store%1").arg(days));
    // The label is kept and its text read at the tap, so buyInStore() goes by the price that is on
    // display then, not by the one present at construction.
    store.onClick([this, days, price = Label(store.part("price"))] { buyInStore(days, price.text()); });
  }
}

void ProtectionShelf::InitScroll_AvoidItem() {
  OvalaPurchasingHelper::Instance().CallServiceGetProductInAppId();
  list.clear();
  for (const AvoidItem& item : dataHelper().AvoidItems) {
    list.add([=, this](const Node& filled) {
      const Button row = filled;
      showPicture(item, row.part("picture"));
      Label(row.part("name")).setText(item.name);
      row.onClick([this, item] { avoidItemClick(item); });
    });
  }
}

void ProtectionShelf::avoidItemClick(const AvoidItem& item) {
  curItemAvoid = item.id;
  showPicture(item, PannelBuyAvoidItem.part("picture"));
  PannelBuyAvoidItem.setTitle(item.name);
  SetPriceToItem(item);
  PannelBuyAvoidItem.open();
}

void ProtectionShelf::SetPriceToItem(const AvoidItem& item) {
  const List durations = PannelBuyAvoidItem.part("durations");
  durations.clear();
  for (const JSONNode price : item.price) {
    const auto days = price["days"].toInt();
    const auto chips = price["chip"].toLong();
    // A price entry without a readable number of days or chips gets no button, and the remaining
    // entries are still offered.
    if (!days || !chips) continue;
    durations.add([=, this](const Node& filled) {
      const Button button = filled;
      button.setText(QString("%1 NGÀY").arg(*days));
      button.onClick([=, this] { OnClickBuyItem(item.name, *days, *chips); });
    });
  }
}

void ProtectionShelf::OnClickBuyItem(const QString& name, int days, Money chips) {
  Label(BuyTypePopup.part("text")).setText(name + QString("\n%1 NGÀY").arg(days));
  const Button buy = BuyTypePopup.part("buy");
  buy.setText(Utilities::GetStringMoneyByLong(chips));
  // The chips are for display only: the request carries the item and the days, not the price that
  // the player saw.
  buy.onClick([this, days] { BuyItemAvoidBuyChip(days); });
  BuyTypePopup.open();
}

void ProtectionShelf::BuyItemAvoidBuyChip(int days) {
  API& web = API::Instance();
  // onBought is copied into the handler, which therefore needs nothing from this shelf when the
  // reply comes.
  const auto answered = [bought = onBought](const Settlement& result) { RspBuyByChip(result, bought); };
  web.BaseCallService("/payment/avoidchip", {{"item_id", curItemAvoid}, {"days", days}},
                      settle(balancesOnSuccess, {&web, answered}));
}

void ProtectionShelf::buyInStore(int days, const QString& price) {
  // The price label doubles as a flag: this text in place of a price means that the store does not
  // sell the duration.
  if (price == kNotInStore) return referToAdministrators();
  // The item is captured at the tap, because curItemAvoid may name another one by the time the
  // store reports back.
  const auto report = [item = curItemAvoid](API& web, const QString& store, const QString& productId,
                                            const QString& token, onCallBackString done) {
    web.BaseCallService("/payment/avoidcard", API::inAppPaymentForm(store, productId, token).add("item_id", item),
                        done);
  };
  // The product is found by duration alone, 30 days giving "avoid_30"; which item it pays for is
  // told only by the item_id added in report.
  purchases().buyInStore(ConvertPackageIAP(QString("avoid_%1").arg(days)), report, {});
}

}  // namespace veska
