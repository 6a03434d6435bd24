/*
 * Sells wheel turns for a phone card in four steps: a price button opens the card form, the typed
 * card goes to the confirmation, a yes charges it, and the reply ends in an alert. The card form
 * stays open behind the confirmation, so going back keeps what was typed. storeTurns records the
 * new balances, and showReply then reads the turn count from the player's state.
 */
#include "shop/purchase/BuyTurnSpecialWheelByCard.h"

#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "core/ui/AlertController.h"

namespace veska {
namespace {

// Chips and turns are stored independently. A missing or negative turn count leaves the old one,
// while 0 is a valid count.
void storeTurns(const WebReply& reply) {
  if (const auto chips = reply.balances().chip) myInfo().setCHIP(*chips);
  if (const auto turns = reply["items"]["wheel"].toInt(); turns && *turns >= 0) myInfo().SPEC_WHEEL = *turns;
}

}  // namespace

BuyTurnSpecialWheelByCard::BuyTurnSpecialWheelByCard(Node root, Node popupLayer, Label txtTurnCount,
                                                     std::vector<Node> storeButtons)
    : Component(root),
      txtTurnCount(std::move(txtTurnCount)),
      storeButtons(std::move(storeButtons)),
      PopupCard(popupLayer),
      // Unlike the shop's, sending the turns' card makes no sound.
      PopupConfrim(popupLayer, [](const CardConfirmation& confirmation) { confirmation.root.set("quiet", true); }) {
  for (const QString price : {"10000", "20000", "50000", "100000"}) {
    onClick("card" + price,
            [this, price] { PopupCard->askForCard(price, {this, &BuyTurnSpecialWheelByCard::ShowPopupConfrim}); });
  }
}

void BuyTurnSpecialWheelByCard::onStart() {
  // The desktop edition skips the card section's check; elsewhere the section follows the payment
  // switches only if the service decides about the shop, and otherwise stays as the scene has it.
  if (myInfo().PC_VERSION) {
    for (const Node& button : storeButtons) button.hide();
  } else if (myInfo().SHOW_SHOP_FROM_SERVICE) {
    part("cardSection").show(gameHelper().EnablePayment && gameHelper().CardPayment.card);
  }
}

void BuyTurnSpecialWheelByCard::ShowPopupConfrim(const PhoneCard& card) {
  PopupConfrim->ask(card, {this, &BuyTurnSpecialWheelByCard::BuyTurn});
}

void BuyTurnSpecialWheelByCard::BuyTurn(const PhoneCard& card) {
  PopupCard->charge(card, &API::RequestBuySpecwheelByCard,
                    {.credit = storeTurns, .answered = {this, &BuyTurnSpecialWheelByCard::showReply}});
}

void BuyTurnSpecialWheelByCard::showReply(const QString& text) {
  const bool bought = WebReply(text).succeeded();
  // Needs storeTurns to have run first, since the number comes from SPEC_WHEEL and not from this
  // reply.
  if (bought) txtTurnCount.setNumber(myInfo().SPEC_WHEEL);
  AlertController::api().showAlert(bought ? kPurchaseSucceeded : kPurchaseFailed,
                                   {&*PopupCard, &PopupCardControll::ClosePopupCard});
}

}  // namespace veska
