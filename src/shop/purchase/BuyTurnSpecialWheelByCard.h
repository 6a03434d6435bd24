// Buys turns of the special wheel with a phone card. Put BuyTurnSpecialWheelByCard.qml in the buy-turns panel:
//   attach<BuyTurnSpecialWheelByCard>("turnsByCard", root, txtTurnCount, std::vector<Node>{btnOne, btnFive});
#pragma once

#include "shop/purchase/CardConfirmation.h"
#include "shop/purchase/PopupCardControll.h"

namespace veska {

class BuyTurnSpecialWheelByCard : public Component {
 public:
  static constexpr auto kScene = "shop/purchase/BuyTurnSpecialWheelByCard.qml";

  // The card form opens under `popupLayer`. The desktop edition hides the wheel's `storeButtons`.
  BuyTurnSpecialWheelByCard(Node root, Node popupLayer, Label txtTurnCount, std::vector<Node> storeButtons);

 private:
  void onStart() override;
  void ShowPopupConfrim(const PhoneCard& card);
  void BuyTurn(const PhoneCard& card);
  void showReply(const QString& text);

  Label txtTurnCount;
  std::vector<Node> storeButtons;
  Lazy<PopupCardControll> PopupCard;
  Lazy<CardConfirmation> PopupConfrim;
};

}  // namespace veska
