/*
 * Plays the dice's part of a Bầu cua round within the cycle that the base class runs. Once the
 * faces are known, the covered dish shakes, swings once and gives way to the open dish with the
 * dice on it. A new countdown or another reveal clears both dishes first.
 */
#include "minigames/baucua/BauCuaRoomController.h"

#include <numbers>

#include "core/net/CommandKey.h"
#include "core/net/ParamKey.h"
#include "core/net/SFS.h"
#include "engine/Random.h"
#include "minigames/baucua/BauCuaHistoryManager.h"
#include "minigames/baucua/BauCuaRules.h"

namespace veska {
namespace {

// Has to outlast the shaking: 2 s and two swings of 0.1 s leave the dice open for about 2.8 s
// before the winners are lit.
constexpr Seconds kRevealTime = 5;
constexpr Seconds kShakeTime = 2;
constexpr Point kShakeReach{90, 10};
constexpr double kShakes = 15;  // there and back
constexpr Point kSwing{-3 * kWorldUnit, 0};
constexpr Seconds kSwingTime = 0.1;

// Wide and flat, and dying away.
Point shakeOffset(double progress) {
  // The offset starts at (0, 10), is (0, -5) halfway and ends at zero, so the dish stops exactly
  // at its resting place.
  const double angle = 2 * std::numbers::pi * kShakes * progress;
  return (1 - progress) * Point(kShakeReach.x() * std::sin(angle), kShakeReach.y() * std::cos(angle));
}

}  // namespace

BauCuaRoomController::BauCuaRoomController(Node root)
    : DiceRoomController(root,
                         {.betTypes = {BauCuaRules::kBetTypes.begin(), BauCuaRules::kBetTypes.end()},
                          .readOutcome = BauCuaRules::readOutcome,
                          .winningTypes = BauCuaRules::winningTypes,
                          .roundTime = TaiXiuConst::ROUND_TIME_BAUCUA,
                          .revealTime = kRevealTime,
                          .exitClosesHistoryWithItsClick = false},
                         historyOf<BauCuaHistoryManager>()) {}

void BauCuaRoomController::SendBetRequest(int type, Money stake) {
  SFS::Instance().SendRoomRequest(
      GamePacket(CommandKey::BET).Put(ParamKey::BET_TYPE, BauCuaRules::betCode(type)).Put(ParamKey::BET_MONEY, stake));
}

// The crowd never bets on the last place.
int BauCuaRoomController::pickCrowdBet() const {
  return BauCuaRules::kBetTypes[Random::range(0, std::ssize(BauCuaRules::kBetTypes) - 1)];
}

void BauCuaRoomController::revealDice(const Dice& faces) {
  // Closing the betting raised this shade, which would otherwise lie over the dice.
  GrayPanel.hide();
  putDishAway();
  reveal = start(shakeAndOpen(faces));
}

void BauCuaRoomController::putDishAway() {
  // Stopped before the dishes are hidden, or the routine could go on to show the open one again.
  reveal.stop();
  animate(DiaAni).stop();
  DiaAni.hide();
  DiaShow.hide();
}

Task BauCuaRoomController::shakeAndOpen(Dice faces) {
  // Taken from the open dish, which is never moved, so a shake that was cut short cannot shift the
  // next one.
  const Point rest = DiaShow.position();
  DiaAni.setPosition(rest);
  DiaAni.show();
  co_await animate(DiaAni).value(0, 1, kShakeTime,
                                 [this, rest](double progress) { DiaAni.setPosition(rest + shakeOffset(progress)); });
  co_await animate(DiaAni).moveTo(rest + kSwing, kSwingTime).ease(Ease::Linear);
  co_await animate(DiaAni).moveTo(rest, kSwingTime).ease(Ease::Linear);

  for (int die = 0; die < std::ssize(faces); ++die) {
    // Faces count from 1 and sprite indexes from 0: face 6 asks for index 5.
    Picture(DiaShow.part(QString("die%1").arg(die))).setSprite(DiceSprites::animals().Get(faces[die] - 1));
  }
  DiaAni.hide();
  DiaShow.show();
}

}  // namespace veska
