/*
 * Defines which bets exist, which of them a roll wins, and how stakes and results are read from
 * the server's text. Both readers check types against betTypes, so a type outside the table never
 * reaches their callers.
 */
#include "minigames/taixiu/TaiXiuRules.h"

namespace veska::TaiXiuRules {
namespace {

constexpr int kLeastSum = 4;
constexpr int kLargestXiu = 10;

}  // namespace

std::vector<int> betTypes() {
  std::vector<int> types;
  for (int type = TaiXiuConst::XIU; type <= TaiXiuConst::TOTAL_17; ++type)
    types.push_back(TXUtil::ToServerBetType(type));
  return types;
}

bool isBetType(int type) { return std::ranges::count(betTypes(), type) > 0; }

// The sum must be 4 to 17: 4 gives TOTAL_4 itself and 11 the type seven places on. Sums of 3 and
// 18 come only from triples, which winningTypes turns away first.
int typeOfSum(int sum) { return TXUtil::ToServerBetType(TaiXiuConst::TOTAL_4 + sum - kLeastSum); }

std::vector<int> winningTypes(const Dice& dice) {
  if (isTriple(dice)) return {};
  const int sum = sumOf(dice);
  // A roll of 2, 5 and 6 adds up to 13 and wins Tài, the faces 2, 5 and 6, and the sum 13. A face
  // on two dice is listed twice.
  return {sum > kLargestXiu ? TaiXiuConst::TAI : TaiXiuConst::XIU, dice[0], dice[1], dice[2], typeOfSum(sum)};
}

std::optional<BetList> readStakes(const QString& text) {
  const std::optional<BetList> stakes = TXUtil::ConvertStringToBets(text);
  const auto isStake = [](const auto& entry) { return isBetType(entry.first) && entry.second >= 0; };
  // One bad entry rejects the whole list; a stake of 0 is accepted.
  return stakes && std::ranges::all_of(*stakes, isStake) ? stakes : std::nullopt;
}

std::optional<BetOutcome> readOutcome(const QString& entry) {
  Fields fields(entry, ':');
  const BetOutcome bet{.type = fields.integer(0), .stake = fields.money(1), .won = fields.money(2)};
  if (!fields.valid() || !isBetType(bet.type)) return {};
  return bet;
}

}  // namespace veska::TaiXiuRules
