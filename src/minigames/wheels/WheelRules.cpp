/*
 * Turns a slot number into the angle where a wheel stops, and a web reply into a granted spin.
 * Targets are negative by many whole turns, so the wheel runs backwards through them.
 */
#include "minigames/wheels/WheelRules.h"

#include "engine/Random.h"

namespace veska {
namespace {

constexpr int kTurn = 360;

}  // namespace

// Slot 2 of 10 spans 72 to 108 degrees; the margins narrow the draw to 77 to 103, less 11 turns.
int wheels::cardWheelTarget(int slot, int slotCount) {
  constexpr int Distant = 5;  // degrees kept clear at each edge
  constexpr int Loop = 10;
  const int Part = kTurn / slotCount;
  return Random::range(slot * Part + Distant, (slot + 1) * Part - Distant) - kTurn * (Loop + 1);
}

// Slot 3 draws between 90 and 135 degrees.
int wheels::freeWheelTarget(int slot) {
  constexpr int angle = kTurn / std::ssize(kFreePrizes);
  constexpr int Loop = 20;
  return Random::range(angle * (slot - 1), angle * slot) - kTurn * (Random::range(Loop - 2, Loop + 2) + 1);
}

// Slot 4 rests within 6 degrees of 360 - 20 * 4 = 280.
int wheels::specialWheelTarget(int slot) {
  constexpr int angle = kTurn / std::ssize(kSpecialPrizes);
  constexpr int kJitter = 6;
  constexpr int Loop = 20;
  return Random::range(-kJitter, kJitter) + kTurn - angle * slot - kTurn * Random::range(Loop, Loop + 6);
}

std::optional<GrantedSpin> GrantedSpin::parse(const WebReply& reply, int slotCount) {
  // A missing index becomes 0 and is refused.
  const int index = reply["index"].toInt().value_or(0);
  if (reply.code() == "-1" || index < 1 || index > slotCount) return std::nullopt;
  const JSONNode rewards = reply["rewards"];
  return GrantedSpin{.slot = index - 1, .kind = rewards["type"].text(), .amount = rewards["value"].asLong()};
}

}  // namespace veska
