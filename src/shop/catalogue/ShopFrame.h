// What the shop and the event shop share: paying for a package by card, by SMS or in the store.
#pragma once

#include "core/ui/PopupAlertManager.h"
#include "core/ui/PopupFullManager.h"
#include "shop/catalogue/ShopHalf.h"
#include "shop/purchase/CardConfirmation.h"
#include "shop/purchase/PopupCardControll.h"

namespace veska {

class ShopFrame : public Component {
 public:
  void Hide();

 protected:
  // Whether a store purchase of chips waits in the payment history until it is confirmed.
  enum class Pending { Recorded, NotRecorded };

  ShopFrame(Node root, Pending pending) : Component(root), pending(pending) {}

  ShopHalf& addHalf(const QString& path, Currency currency);
  // Shows the panel and its prices; with `checkPayment`, after asking whether this player may pay.
  void open(bool checkPayment);
  virtual void buildPriceLists() = 0;

  Popup panel = part("panel");
  Callback<> callBackShopCard;  // the host redraws its balances

 private:
  void CheckCompletePaymentShop(const QString& text);
  void ShowInfoShopInApp();

  void askForCard(Currency currency, const QString& price);
  void OpenPopupConfrim(Currency currency, const PhoneCard& card);
  void ChargingCardOnClick(Currency currency, const PhoneCard& card);
  void RspShopCard(const QString& text);

  void offerSms(const QString& message, int shortNumber);

  void ItemInAppOnClick(Currency currency, const Package& product);
  void RspPaymentInApp(const QString& text);
  void ShowPopupUpgradeVippoint();

  const Pending pending;
  std::vector<ShopHalf*> halves;
  Lazy<PopupCardControll> PopupCard{root};
  CardConfirmation& popupConfirm = attach<CardConfirmation>("cardConfirmation");
  Node panelProcessingPayment = part("processing");
  PopupAlertManager& Alert = attach<PopupAlertManager>("alert");
  PopupAlertManager& popupPurchased = attach<PopupAlertManager>("cardReply");
  PopupFullManager& Full = attach<PopupFullManager>("confirm");
  bool isRequestingCard = false;
};

}  // namespace veska
