/*
 * Chooses a bot's move from its confidence, shifted by a random mood, and the price of staying in.
 * Strong moods may raise by a multiple or a part; otherwise a free turn and a priced one are
 * judged by separate thresholds.
 */
#include "standin/rooms/xito/StudBot.h"

#include <array>
#include <cmath>

namespace veska::standin {
namespace {

constexpr double kWhim = 0.1;  // how far a bot's mood moves its opinion
constexpr double kHopeless = 0.15;
constexpr double kWorthABet = 0.35;
constexpr double kWorthARaise = 0.8;
constexpr double kWorthAnyCall = 0.75;
constexpr double kCautionPerDoubling = 0.1;  // of the price, counted in table bets
constexpr int kLargestBetToRaise = 4;        // in table bets

}  // namespace

XTAction chooseStudMove(const StudPot& pot, Money tableBet, double confidence, Chance& chance) {
  using enum XTAction;
  const double mood = confidence + chance.between(-kWhim, kWhim);
  const Money price = pot.toCall();

  if (mood > kWorthARaise && pot.mayRaise() && price <= kLargestBetToRaise * tableBet && chance.oneIn(2)) {
    // RaiseMulti2 is listed twice to double its weight.
    return price > 0 ? chance.pick(std::array{RaiseMulti2, RaiseMulti2, RaisePart4, RaisePart2}) : RaiseMulti2;
  }
  if (price == 0) {
    if (mood < kWorthABet && pot.mayCheck()) return Check;
    return mood < kHopeless ? Fold : Raise;
  }
  // A price of 3 table bets gives log2(4) = 2 doublings and so needs a mood of 0.35. The cap lets
  // 0.75 pay any price.
  const double doublings = std::log2(1 + static_cast<double>(price) / static_cast<double>(tableBet));
  return mood >= std::min(kHopeless + kCautionPerDoubling * doublings, kWorthAnyCall) ? Raise : Fold;
}

}  // namespace veska::standin
