// The popup that asks for a phone card of a given face value, for every screen that takes cards.
// Keep it as  Lazy<PopupCardControll> popupCard{root};  under a node that is centred on the canvas.
#pragma once

#include "engine/Component.h"
#include "shop/purchase/CardForm.h"

namespace veska {

// `Hammer` is whichever kind was asked for last, at first an iron one.
enum class CardPurpose { Hammer = 0, SilverHammer = 2, GoldHammer = 3, FortuneSticks = 4 };

class PopupCardControll : public Component {
 public:
  static constexpr auto kScene = "shop/purchase/PopupCardControll.qml";

  explicit PopupCardControll(Node root);

  // For any goods: pays with `request`, hands the reply on and closes.
  //   popupCard->Init(price, &API::RequestMuaItemEvent, {.answered = {this, &Row::showReply}});
  void Init(const QString& price, CardRequest request, PurchaseOutcome outcome);
  // Fortune sticks are stored in MyInfo, and `callBack` gets the reply. Hammers go to `hammersBought`, and the
  // popup shows the reply's message itself.
  void Init(const QString& price, CardPurpose purpose, onCallBackString callBack = {});
  // For a caller with a step of its own, such as a confirmation: it gets the checked card, and may charge() it.
  void askForCard(const QString& price, Callback<const PhoneCard&> pay);
  // Shows the processing overlay until the reply has come.
  void charge(const PhoneCard& card, const CardRequest& request, PurchaseOutcome outcome);
  void ClosePopupCard();
  // The popup's pay and close buttons are quiet, unless its caller's buttons click.
  void clicks() const { root.set("quiet", false); }

  // The kind of hammer, as its CardPurpose number, and how many of them the player now has.
  Callback<int, int> hammersBought;

 private:
  void BtnNapClick();
  void buyHammers(const PhoneCard& card);
  void showHammerReply(const QString& text);

  CardForm form = part("panel/form");
  Label CardPrice = part("panel/price");
  Node panelProcessingPayment = part("processing");
  QString Price;
  QString HammerType = "iron_hammer";
  Callback<const PhoneCard&> pay;
};

}  // namespace veska
