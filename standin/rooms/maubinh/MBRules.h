// How two hands of Mậu binh score against each other, in chi, and how a bot arranges its cards.
#pragma once

#include "rooms/maubinh/MBHand.h"

namespace veska::standin {

// What the first hand wins from the second.
struct MBDuel {
  static MBDuel between(const Cards& first, const Cards& second);
  int total() const { return rows[0] + rows[1] + rows[2] + sweep + instantWin + aces; }

  std::array<int, kMBRows> rows{};
  int sweep = 0;  // for taking all three rows ("sập hầm")
  int instantWin = 0;
  int aces = 0;
};

// The best five cards first, then the best five of the rest, which is never an invalid arrangement.
Cards arrangeForBot(Cards cards);

}  // namespace veska::standin
