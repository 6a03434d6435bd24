// The Liêng room: three cards each and one round of betting. The server names the hands.
#pragma once

#include "rooms/xito/StudRoomController.h"

namespace veska {

class LiengInGameController : public StudRoomController {
 public:
  static constexpr auto kScene = "rooms/xito/LiengScene.qml";

  explicit LiengInGameController(Node root);

 private:
  Task firstDeal(std::vector<int> order, int firstPlayerId) override;
  void showAction(XTPlayerView& seat, XTAction action) override { seat.ShowActionLieng(action); }
  void nameHand(XTPlayerView& seat, const Cards& cards, const GamePacket& result) override;
  void playBetVoice(XTAction action) override;
};

}  // namespace veska
