#include "standin/rooms/xito/StudPot.h"

#include <algorithm>
#include <limits>
#include <set>

namespace veska::standin {

using enum XTAction;
using XTConst::kNobody;

StudPot::StudPot(Game game, Money tableBet, const std::map<int, Money>& chips) : game(game), tableBet(tableBet) {
  for (const auto& [seat, held] : chips) stakes[seat] = {.total = std::min(held, tableBet), .allIn = held <= tableBet};
}

void StudPot::beginRound(int firstSeat) {
  level = 0;
  opened = false;
  for (auto& [seat, stake] : stakes) stake.inRound = 0, stake.moved = false;
  findTurn(firstSeat);
}

void StudPot::findTurn(int fromSeat) {
  const bool isContested = std::ranges::count_if(stakes, [](const auto& entry) { return entry.second.canBet(); }) > 1;
  std::set<int> undecided;
  for (const auto& [seat, stake] : stakes) {
    if (stake.canBet() && (stake.inRound < level || (isContested && !stake.moved))) undecided.insert(seat);
  }
  inTurn = kNobody;
  if (undecided.empty() || contenders().size() < 2) return;
  const auto next = undecided.lower_bound(fromSeat);
  inTurn = next != undecided.end() ? *next : *undecided.begin();
}

void StudPot::endMove() {
  stakes.at(inTurn).moved = opened = true;
  findTurn(inTurn + 1);
}

void StudPot::check() { endMove(); }

Money StudPot::costOf(XTAction code) const {
  const auto multiple = [this](int times) { return times * std::max(level, tableBet) - stakes.at(inTurn).inRound; };
  const auto partOfPot = [this](int parts) { return toCall() + std::max(total() / parts, tableBet); };
  switch (code) {
    case RaiseMulti2: return multiple(2);
    case RaisePart4: return game == Game::Lieng ? multiple(4) : partOfPot(4);
    case RaisePart2: return game == Game::Lieng ? multiple(8) : partOfPot(2);
    case RaiseAll: return std::numeric_limits<Money>::max();
    default: return level > 0 ? toCall() : tableBet;
  }
}

StudPot::Bet StudPot::bet(XTAction code, Money chips) {
  if (!mayRaise()) code = Raise;
  const Money amount = std::min(costOf(code), chips);
  if (amount <= toCall() && code != RaiseAll) code = Raise;

  Stake& stake = stakes.at(inTurn);
  stake.total += amount;
  stake.inRound += amount;
  stake.allIn = amount == chips;
  level = std::max(level, stake.inRound);
  endMove();
  return {code, amount};
}

void StudPot::fold(int seat) {
  stakes.at(seat).folded = true;
  if (seat == inTurn) return endMove();
  if (contenders().size() < 2) inTurn = kNobody;
}

std::vector<int> StudPot::contenders() const {
  std::vector<int> seats;
  for (const auto& [seat, stake] : stakes) {
    if (!stake.folded) seats.push_back(seat);
  }
  return seats;
}

Money StudPot::total() const {
  Money sum = 0;
  for (const auto& [seat, stake] : stakes) sum += stake.total;
  return sum;
}

std::map<int, Money> StudPot::share(const std::map<int, HandStrength>& hands) const {
  std::vector<int> bestFirst = contenders();
  std::ranges::sort(bestFirst, std::greater(), [&](int seat) { return hands.at(seat); });

  // Each takes, from what is left of every stake, as much as is left of his own.
  std::map<int, Money> taken;
  Money covered = 0;
  for (const int winner : bestFirst) {
    const Money reach = std::max(covered, paidBy(winner));
    for (const auto& [seat, stake] : stakes) taken[winner] += std::clamp(stake.total, covered, reach) - covered;
    covered = reach;
  }
  // What no contender has matched goes back.
  for (const auto& [seat, stake] : stakes) taken[seat] += std::max<Money>(stake.total - covered, 0);
  return taken;
}

}  // namespace veska::standin
