/*
 * Translates between bet types, the server's codes and the dice, with facesOf as the common ground
 * for winners and codes.
 */
#include "minigames/baucua/BauCuaRules.h"

namespace veska::BauCuaRules {
namespace {

std::vector<int> facesOf(int type) { return isPair(type) ? std::vector{type / 10, type % 10} : std::vector{type}; }

}  // namespace

std::vector<int> winningTypes(const Dice& dice) {
  const auto shows = [&](int face) { return std::ranges::count(dice, face) > 0; };
  std::vector<int> types;
  for (const int type : kBetTypes) {
    // A pair needs both its faces: dice 4, 2, 2 win for 2, 4 and 42.
    if (std::ranges::all_of(facesOf(type), shows)) types.push_back(type);
  }
  return types;
}

QString betCode(int type) { return joinInts(facesOf(type), ':'); }

std::optional<int> typeOfCode(const QString& code) {
  // The order of a pair matters: "4:2" finds 42, but "2:4" finds nothing.
  const auto type = std::ranges::find(kBetTypes, code, betCode);
  if (type == kBetTypes.end()) return {};
  return *type;
}

std::optional<BetOutcome> readOutcome(const QString& entry) {
  Fields fields(entry, ':');
  if (fields.size() < 3) return {};
  // Everything before the last two fields is the code, so "4:2:1000:0" gives "4:2".
  const std::optional<int> type = typeOfCode(entry.section(':', 0, -3));
  const Money stake = fields.money(fields.size() - 2);
  const Money won = fields.money(fields.size() - 1);
  if (!type || !fields.valid()) return {};
  return BetOutcome{*type, stake, won};
}

}  // namespace veska::BauCuaRules
