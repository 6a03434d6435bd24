// The event's shop: packs of event chips, bought in the store or with a phone card. The web service
// credits a pack; the event's screen learns of it by asking the game server once the shop is closed.
#pragma once

#include "events/shop/EventPacks.h"
#include "shop/purchase/PopupCardControll.h"

namespace veska {

// One pack of the shop's fixed rows.
class ItemShopEvent : public Component {
 public:
  // `answered` gets the web service's reply to either kind of purchase.
  ItemShopEvent(Node root, Lazy<PopupCardControll>& popupCard, onCallBackString answered);

  void Init(const EventPack& pack);

 private:
  void BuyChipEventUseInapp() const;
  void OnClickBuyWithCard();

  Label TxtValue = part("amount");
  Label PriceInApp = part("storePrice");
  Label PriceCard = part("cardPrice");
  Node BtnCard = part("byCard");
  Lazy<PopupCardControll>& popupCard;
  onCallBackString answered;
  QString productId;
};

class EventShop : public Component {
 public:
  // The card popup opens in `screen`; `purchased` runs when the shop closes after a purchase.
  EventShop(Node root, Node screen, Callback<> purchased);

  void ShowShopEvent();
  // Closed, with every row hidden.
  void reset();

 private:
  void ShowShopInfo(const QString& text);
  void CloseShopEvent();
  void showReply(const QString& text);

  Popup panel{root};
  Lazy<PopupCardControll> popupCard;
  std::vector<Ref<ItemShopEvent>> LstItemShopEvent;
  Callback<> purchased;
  bool isOpen = false;
  bool isBuyShop = false;  // a purchase has been answered since the shop last opened
};

}  // namespace veska
