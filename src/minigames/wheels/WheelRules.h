// What the wheels' faces show, where each wheel stops, and the web service's answer to a spin.
// A wheel that rests at an angle has, under its pointer, what its face shows that far clockwise from the top.
#pragma once

#include <array>

#include "core/web/WebReply.h"

namespace veska {

struct WheelPrize {
  enum class Kind { Chip, Gold, Gem, Card };
  Kind kind;
  Money amount;  // for a phone card, its face value
};

namespace wheels {
using enum WheelPrize::Kind;

// By "index" − 1.
inline constexpr auto kFreePrizes = std::to_array<WheelPrize>({{Chip, 5'000},
                                                               {Gold, 2'000},
                                                               {Chip, 20'000},
                                                               {Chip, 500'000},
                                                               {Gold, 5'000},
                                                               {Chip, 50'000},
                                                               {Gold, 10'000},
                                                               {Chip, 100'000}});
// By "wi".
inline constexpr auto kSpecialPrizes = std::to_array<WheelPrize>({{Card, 500'000},
                                                                  {Gem, 10},
                                                                  {Gem, 100},
                                                                  {Card, 10'000},
                                                                  {Gem, 20},
                                                                  {Gem, 500},
                                                                  {Card, 50'000},
                                                                  {Gem, 5},
                                                                  {Gem, 50},
                                                                  {Card, 200'000},
                                                                  {Gem, 15},
                                                                  {Gem, 200},
                                                                  {Card, 20'000},
                                                                  {Gem, 30},
                                                                  {Gem, 1'000},
                                                                  {Card, 100'000},
                                                                  {Gem, 25},
                                                                  {Gem, 80}});

// The special wheel's "wt".
inline constexpr int kPayWithTurn = 1;
inline constexpr int kPayWithChips = 2;
// Its "rt"; any other prize is a phone card.
inline constexpr int kGemPrize = 1;

// With more, a slot of the card wheel is narrower than the margins at its edges.
inline constexpr int kMostCardSlots = 32;

// The angle to turn to, whole turns included. Each draws a place within the slot.
int cardWheelTarget(int slot, int slotCount);
int freeWheelTarget(int slot);
int specialWheelTarget(int slot);

}  // namespace wheels

// A spin of the card wheel or the free wheel that the web service has granted.
struct GrantedSpin {
  int slot;  // from 0
  QString kind;
  Money amount;

  // Nothing for a refusal, or for a reply that names no slot of the wheel.
  static std::optional<GrantedSpin> parse(const WebReply& reply, int slotCount);
};

}  // namespace veska
