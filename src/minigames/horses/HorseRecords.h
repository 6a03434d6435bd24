// What the horse-racing room's replies say. A slot is a pair of horses, lower number first: "2-5".
// Reading a value of the wrong wire type throws ProtocolError.
#pragma once

#include <map>

#include "core/net/GamePacket.h"
#include "engine/Text.h"

namespace veska {

inline constexpr int kHorseCount = 6;

// Horse numbers, the winner first.
class FinishingOrder {
 public:
  // Nothing unless "horsewin" names at least two horses, only horses that exist, and two different leaders.
  static std::optional<FinishingOrder> read(const GamePacket& reply);

  // 1 for the winner; 0 for a horse that is not listed.
  int rankOf(int horse) const;
  QString winningSlot() const;

 private:
  std::vector<int> horses;
};

struct SlotRatio {
  QString slot;
  int ratio = 0;
};

// One settled stake of the player.
struct HorseBet {
  QString slot;
  int ratio = 0;
  Money chip = 0;
  Money chipwin = 0;
};

// What the room information and the end of a race both carry.
struct HorseBoard {
  static HorseBoard read(const GamePacket& reply);

  std::vector<SlotRatio> ratios;
  std::map<QString, Money> totals;
  std::vector<SlotRatio> recentWinners;
};

std::vector<HorseBet> readHorseBets(const ParamArray& entries);
std::map<QString, Money> readStakesBySlot(const ParamObject& stakes);

// Coloured: the slot, then its ratio in red.
QString winnerText(const SlotRatio& winner);

}  // namespace veska
