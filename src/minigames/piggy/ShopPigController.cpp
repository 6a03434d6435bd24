/*
 * Sells hammers for one kind of pig at a time, through the store or by phone card. Opening the
 * shop picks the pig and adds a row for each pack on offer; both ways of paying end in `bought`,
 * which passes the new hammer count to the owner. TypeShop tells which pig the shop is open for
 * and is empty while it is closed.
 */
#include "minigames/piggy/ShopPigController.h"

#include "core/state/GameHelper.h"
#include "core/text/Utilities.h"
#include "core/ui/AlertController.h"
#include "shop/purchase/OvalaPurchasingHelper.h"
#include "shop/purchase/StoreRefusal.h"

namespace veska {

ShopPigController::ShopPigController(Node root, Node popupLayer, Callback<Pig, int> bought)
    : Component(root), bought(std::move(bought)), PanelCard(popupLayer) {
  Popup(root).onClose([this] { ThoatPanelShop(); });
}

void ShopPigController::open(Pig pig, const PigOffer& offer) {
  // This must come before showCount, which drops a count for any pig but the one on display.
  TypeShop = pig;
  root.set("metal", metalOf(pig));
  root.show();
  showCount(pig, offer.hammers);
  OvalaPurchasingHelper::Instance().CallServiceGetProductInAppId();
  for (const ItemShopDapHeo& pack : offer.packs) addRow(pig, pack);
}

void ShopPigController::showCount(Pig pig, int hammers) {
  // An empty TypeShop equals no pig, so a count that arrives while the shop is closed changes
  // nothing on screen.
  if (TypeShop == pig) txtCountHammerInShop.setNumber(hammers);
}

void ShopPigController::addRow(Pig pig, const ItemShopDapHeo& pack) {
  ContentPanelShop.add([=, this](const Node& row) {
    Label(row.part("count")).setText(pack.turn + " BÚA");

    const Button BtnApp = row.part("byStore");
    BtnApp.setText(pack.price_usd + "$");
    BtnApp.onClick([this, pig, id = pack.StoreId] { BuyTurnBuyInApp(pig, id); });

    const Button BtnCard = row.part("byCard");
    BtnCard.show(gameHelper().EnablePayment);
    BtnCard.setText(Utilities::groupDigits(parseInt(pack.price_vnd).value_or(0)) + "Đ");
    BtnCard.onClick([this, pig, price = pack.price_vnd] { ShowPanelCard(price, pig); });
  });
}

void ShopPigController::BuyTurnBuyInApp(Pig pig, const QString& storeId) {
  // The callback keeps the pig of the pressed row, so a late reply is still booked to that pig
  // after the shop has closed or turned to another.
  purchases().buyInStore(storeId, &API::RequestPaymentHammerInAppAndroid,
                         {.answered = {this, [this, pig](const QString& text) { onStoreReply(pig, WebReply(text)); }}});
}

void ShopPigController::onStoreReply(Pig pig, const WebReply& reply) {
  if (reply.succeeded()) {
    // The hammers are the player's whether or not the shop is still open.
    if (const auto hammers = hammersIn(reply, pig)) bought(pig, *hammers);
    AlertController::api().showAlert(reply.msg());
  } else if (const auto refusal = storeRefusal(reply)) {
    // A failure for which storeRefusal has no text ends without an alert.
    AlertController::api().showAlert(*refusal);
  }
}

// The card form numbers its hammers as the pigs are numbered.
void ShopPigController::ShowPanelCard(const QString& price, Pig pig) {
  PanelCard->hammersBought = {this, [this](int kind, int hammers) { bought(static_cast<Pig>(kind), hammers); }};
  PanelCard->Init(price, static_cast<CardPurpose>(pig));
}

void ShopPigController::ThoatPanelShop() {
  // Opening only appends rows, so without this the next pig's packs would follow the old ones.
  ContentPanelShop.clear();
  root.hide();
  TypeShop.reset();
}

}  // namespace veska
