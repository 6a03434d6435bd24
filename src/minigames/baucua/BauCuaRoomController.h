// The Bầu cua room: a dice room whose dice are shaken under a bowl. No other player's stakes reach it.
#pragma once

#include "minigames/common/DiceRoomController.h"

namespace veska {

class BauCuaRoomController : public DiceRoomController {
 public:
  static constexpr auto kScene = "minigames/baucua/BauCuaScene.qml";
  explicit BauCuaRoomController(Node root);

 private:
  void SendBetRequest(int type, Money stake) override;
  int pickCrowdBet() const override;
  void onCountdownStarted() override { putDishAway(); }
  void revealDice(const Dice& faces) override;

  void putDishAway();
  Task shakeAndOpen(Dice faces);

  // Đĩa, the dish: covered by the bowl while it shakes, then open with the dice on it.
  Node DiaAni = part("coveredDish");
  Node DiaShow = part("openDish");
  TaskHandle reveal;
};

}  // namespace veska
