// The result of a round of Mậu binh, as one record for each player. Scores are in "chi": one chi is one table bet.
#pragma once

#include "engine/Text.h"
#include "rooms/maubinh/MBHand.h"

namespace veska {

struct MBResultInfo {
  struct Player {
    int sfsId = -1;
    Cards hand;
    bool failed = false;  // an invalid arrangement
    bool wonOutright = false;
    bool compared = false;  // row by row; may hold for a failed hand too
    bool died = false;      // lost every row to someone
    std::array<Money, kMBRows> rowChi{};
    Money aceChi = 0;
    Money change = 0;
    std::optional<Money> balance;
  };

  // A missing or malformed amount is 0, and such a balance is none.
  static MBResultInfo parse(const QString& text);

  std::vector<Player> players;
  int comparedCount = 0;
  bool hasWinOrFail = false;
};

}  // namespace veska
