// The Xì tố room (five-card stud): two cards, of which each player shows one, then three more with a
// round of betting after each. The last comes face down, for the player to peel.
#pragma once

#include "rooms/xito/StudRoomController.h"
#include "rooms/xito/XTPickCards.h"

namespace veska {

class XTInGameController : public StudRoomController {
 public:
  static constexpr auto kScene = "rooms/xito/XTScene.qml";

  explicit XTInGameController(Node root);

 private:
  Task firstDeal(std::vector<int> order, int firstPlayerId) override;
  RaiseOptions raiseOptions() const override;
  void showAction(XTPlayerView& seat, XTAction action) override { seat.ShowAction(action); }
  void nameHand(XTPlayerView& seat, const Cards& cards, const GamePacket& result) override;
  void requestAction(XTAction action) override;
  void closeChoices() override;

  void PickCard(CardId card);
  Task DealACard(GamePacket packet);
  Task DealFinalCard(GamePacket packet);
  // Begins a betting round with a card for each of the seats.
  Task dealRound(std::vector<int> order, int firstPlayerId);

  XTPickCards& pickCards = attach<XTPickCards>("pick", method(&XTInGameController::PickCard));
  int CurrentHandCardsCount = 0;
};

}  // namespace veska
