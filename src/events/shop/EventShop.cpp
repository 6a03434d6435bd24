#include "events/shop/EventShop.h"

#include "core/state/GameHelper.h"
#include "core/text/ConstText.h"
#include "core/ui/AlertController.h"
#include "core/ui/PopupTweens.h"
#include "core/web/API.h"

namespace veska {

ItemShopEvent::ItemShopEvent(Node root, Lazy<PopupCardControll>& popupCard, onCallBackString answered)
    : Component(root), popupCard(popupCard), answered(std::move(answered)) {
  onClick("inStore", [this] { BuyChipEventUseInapp(); });
  onClick("byCard", [this] { OnClickBuyWithCard(); });
}

void ItemShopEvent::Init(const EventPack& pack) {
  productId = pack.productId;
  TxtValue.setText(QString::number(pack.amount));
  PriceInApp.setText(pack.storePrice);
  PriceCard.setText(QString::number(pack.cardPrice));
  BtnCard.show(gameHelper().EnablePayment);
  root.show();
}

// A failure in the store brings the shared alert.
void ItemShopEvent::BuyChipEventUseInapp() const {
  purchases().buyInStore(productId, &API::RequestPaymentEventInAppAndroid, {.answered = answered});
}

void ItemShopEvent::OnClickBuyWithCard() {
  popupCard->Init(PriceCard.text(), &API::RequestMuaItemEvent, {.answered = answered});
}

EventShop::EventShop(Node root, Node screen, Callback<> purchased)
    : Component(root),
      popupCard(std::move(screen), [](const PopupCardControll& popup) { popup.clicks(); }),
      purchased(std::move(purchased)) {
  panel.onClose([this] { CloseShopEvent(); });
  const onCallBackString answered(this, &EventShop::showReply);
  for (const Node& row : part("packs").children()) {
    LstItemShopEvent.emplace_back(attachTo<ItemShopEvent>(row, popupCard, answered));
  }
}

void EventShop::ShowShopEvent() { API::Instance().GetShopInfoEvent({this, &EventShop::ShowShopInfo}); }

void EventShop::reset() {
  isOpen = false;
  panel.hide();
  for (const auto& row : LstItemShopEvent) row->root.hide();
}

// Packs beyond the rows are not on sale; rows beyond the packs are withdrawn ones.
void EventShop::ShowShopInfo(const QString& text) {
  const auto packs = parseEventPacks(text);
  if (!packs) return AlertController::api().showAlert(ConstText::ErrorConnectionLow);
  for (std::size_t index = 0; index < LstItemShopEvent.size(); ++index) {
    ItemShopEvent& row = *LstItemShopEvent[index];
    index < packs->size() ? row.Init((*packs)[index]) : row.root.hide();
  }
  isOpen = true;
  DoOpen(*this, panel);
}

void EventShop::CloseShopEvent() {
  isOpen = false;
  DoClose(*this, panel);
  if (std::exchange(isBuyShop, false)) purchased();
}

// Accepted or not, a purchase may have changed the player's event balances. An answer that comes once the
// shop has closed has nothing left to wait for.
void EventShop::showReply(const QString& text) {
  if (isOpen) {
    isBuyShop = true;
  } else {
    purchased();
  }
  const WebReply reply(text);
  AlertController::api().showAlert(reply.msg().isEmpty() ? QString(kPurchaseFailed) : reply.msg());
}

}  // namespace veska
