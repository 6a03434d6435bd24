/*
 * Asks for a phone card at a given price and charges it for whatever the caller wants to buy.
 * askForCard stores the caller's action in pay, and the pay button runs it once the form accepts
 * the input. Both Init overloads build on this, whereas a caller that needs a step in between,
 * such as a confirmation, uses askForCard and charge itself. Closing the popup wipes the price and
 * the typed card.
 */
#include "shop/purchase/PopupCardControll.h"

#include "core/state/MyInfo.h"
#include "core/ui/AlertController.h"

namespace veska {
namespace {

constexpr auto kSilverHammer = "silver_hammer";
constexpr auto kGoldHammer = "gold_hammer";

// A missing or negative count leaves the old one; 0 is stored.
void storeFortuneSticks(const WebReply& reply) {
  if (const auto sticks = reply["items"]["xam"].toInt(); sticks && *sticks >= 0) myInfo().XAM_BOI_TOAN = *sticks;
}

}  // namespace

PopupCardControll::PopupCardControll(Node root) : Component(root) {
  onClick("panel/pay", [this] { BtnNapClick(); });
  Popup(part("panel")).onClose([this] { ClosePopupCard(); });
}

void PopupCardControll::Init(const QString& price, CardRequest request, PurchaseOutcome outcome) {
  // The old handler is copied into the lambda before the assignment replaces it. The caller gets
  // the reply first, and then the form closes.
  outcome.answered = {this,
                      [this, answered = outcome.answered](const QString& text) { answered(text), ClosePopupCard(); }};
  askForCard(price, {this, [this, request = std::move(request), outcome = std::move(outcome)](const PhoneCard& card) {
                       charge(card, request, outcome);
                     }});
}

void PopupCardControll::Init(const QString& price, CardPurpose purpose, onCallBackString callBack) {
  switch (purpose) {
    case CardPurpose::FortuneSticks:
      return Init(price, &API::RequestMuaQueBoi, {.credit = storeFortuneSticks, .answered = std::move(callBack)});
    case CardPurpose::SilverHammer: HammerType = kSilverHammer; break;
    case CardPurpose::GoldHammer: HammerType = kGoldHammer; break;
    // Keeps the HammerType that is already set.
    case CardPurpose::Hammer: break;
  }
  // HammerType must be settled by now, because buyHammers reads it when the player pays.
  askForCard(price, {this, &PopupCardControll::buyHammers});
}

void PopupCardControll::askForCard(const QString& price, Callback<const PhoneCard&> onPay) {
  pay = std::move(onPay);
  Price = price;
  CardPrice.setText(faceValueText(price));
  form.clearWarning();
  form.setDataCardCombobox();
  root.bringToFront();
  root.show();
}

void PopupCardControll::BtnNapClick() {
  // A refused card leaves the popup open with the form's warning, and pay is not called.
  if (const auto card = form.CheckInput(Price)) pay(*card);
}

void PopupCardControll::charge(const PhoneCard& card, const CardRequest& request, PurchaseOutcome outcome) {
  panelProcessingPayment.show();
  // Wraps the handler once more, so after Init a reply hides the processing panel, then reaches
  // the caller, then closes the form.
  outcome.answered = {this, [this, answered = outcome.answered](const QString& text) {
                        panelProcessingPayment.hide();
                        answered(text);
                      }};
  purchases().chargeCard(card, request, std::move(outcome));
}

void PopupCardControll::buyHammers(const PhoneCard& card) {
  // Puts the hammer type before the card's fields, so the call fits the common CardRequest shape.
  const auto request = [type = HammerType](API& api, const auto&... fields) {
    api.RequestBuyPigHammerByCard(type, fields...);
  };
  charge(card, request, {.answered = {this, &PopupCardControll::showHammerReply}});
}

void PopupCardControll::showHammerReply(const QString& text) {
  const WebReply reply(text);
  // The count is looked up under the hammer's own name and passed on only from a successful reply;
  // the alert follows in either case.
  if (const auto count = reply["items"][HammerType].toInt(); reply.succeeded() && count && *count >= 0) {
    if (HammerType == kSilverHammer) hammersBought(static_cast<int>(CardPurpose::SilverHammer), *count);
    if (HammerType == kGoldHammer) hammersBought(static_cast<int>(CardPurpose::GoldHammer), *count);
  }
  AlertController::api().showAlert(reply.succeeded() ? reply.msg() : reply.failureText(),
                                   {this, &PopupCardControll::ClosePopupCard});
}

void PopupCardControll::ClosePopupCard() {
  root.hide();
  Price.clear();
  form.clear();
}

}  // namespace veska
