// The Tài xỉu room: a dice room that also shows the other players' stakes, and the player's own from before entering.
#pragma once

#include "minigames/common/DiceRoomController.h"
#include "minigames/taixiu/TaiXiuDice.h"

namespace veska {

class TaiXiuRoomController : public DiceRoomController {
 public:
  static constexpr auto kScene = "minigames/taixiu/TaiXiuScene.qml";
  explicit TaiXiuRoomController(Node root);

 private:
  void OnSFSResponse(const GamePacket& packet) override;
  void SendBetRequest(int type, Money stake) override;
  int pickCrowdBet() const override;
  void onBettingClosed() override { dice.rollFast(); }
  void revealDice(const Dice& faces) override { dice.rollSlowly(faces); }
  bool restoreStakes(const GamePacket& info) override;

  void showAllStakes(const QString& text);

  TaiXiuDice& dice = attach<TaiXiuDice>("dice");
  // All players' stakes as last reported, with the player's own since. It carries over from round to round.
  BetList CurrentAllBets;
};

}  // namespace veska
