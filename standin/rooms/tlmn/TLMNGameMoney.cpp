// The referee's money: chops during play and the settlement. Nobody pays more than he has, and nobody receives more
// than was paid.

#include "standin/rooms/tlmn/TLMNGame.h"
#include "standin/rooms/tlmn/TLMNHands.h"

namespace veska::standin {

using namespace tlmn;

// The last one chopped pays for the whole chain. Whoever has gone out or left can no longer be charged.
std::optional<Chop> TLMNGame::chargeChop(int chopper, const Cards& cards) {
  const Payment earlier = std::exchange(lastVictim, {});
  if (!isBomb(cards) || !isContending(tableOwner)) {
    choppedSoFar = 0;
    return std::nullopt;
  }

  Chop chop;
  Money refunded = 0;
  if (earlier.seat != kNobody && !players[earlier.seat].hasLeft) {
    refunded = take(tableOwner, earlier.change);
    players[earlier.seat].chips += refunded;
    chop.refund = {earlier.seat, refunded};
  }
  choppedSoFar += stakes.specials(tableCards);
  const Money paid = take(tableOwner, choppedSoFar);
  players[chopper].chips += paid;
  lastVictim = {tableOwner, paid};
  chop.chopper = {chopper, paid};
  chop.victim = {tableOwner, -paid - refunded};
  return chop;
}

Ended TLMNGame::end() {
  settle();
  over = true;
  current = {};

  Ended ended{.winner = seatOfRank(1), .instantWin = instantWin};
  for (const auto& [seat, player] : players) {
    const auto specials = player.rank > 1 ? specialCardsOf(player.hand) : std::vector<TLMNSpecialCard>();
    ended.results.push_back({seat, player.rank, player.settled, specials, player.hand});
  }
  return ended;
}

void TLMNGame::settle() {
  std::vector<int> remaining = contenders();
  if (instantWin) {
    for (int seat : remaining) transfer(seat, seatOfRank(1), stakes.frozen());
    return;
  }

  std::ranges::sort(remaining, {}, [this](int seat) { return std::pair(hand(seat).size(), seat); });
  for (int seat : remaining) players[seat].rank = bestFreeRank();

  const int winner = seatOfRank(1);
  players[winner].settled += forfeits;
  for (const auto& [seat, player] : players) {
    if (seat == winner || player.hasLeft) continue;
    if (player.isFrozen || stakes.variant == TLMNVariant::Counting) {
      transfer(seat, winner, penaltyOf(player));
      continue;
    }
    if (player.rank == std::ssize(players)) {
      transfer(seat, winner, stakes.lossWith(player.hand.size()));
    } else if (player.rank == 3) {
      transfer(seat, seatOfRank(2), stakes.thirdPlace());
    }
    // Cards rot only for someone who was played out, and are paid to whoever did it.
    if (!endedByLeaving) transfer(seat, seatOfRank(player.rank - 1), stakes.specials(player.hand));
  }
}

Money TLMNGame::penaltyOf(const Player& player) const {
  return (player.hasPlayed ? stakes.lossWith(player.hand.size()) : stakes.frozen()) + stakes.specials(player.hand);
}

Money TLMNGame::take(int seat, Money amount) {
  Money& chips = players[seat].chips;
  const Money taken = std::min(amount, chips);
  chips -= taken;
  return taken;
}

void TLMNGame::transfer(int from, int to, Money amount) {
  const Money paid = take(from, amount);
  players[from].settled -= paid;
  players[to].settled += paid;
}

}  // namespace veska::standin
