#include "standin/minigames/TaiXiuRoom.h"

#include "minigames/taixiu/TaiXiuRules.h"

namespace veska::standin {
namespace {

// For the sums 4..17.
constexpr std::array kSumOdds{60, 30, 17, 12, 8, 6, 6, 6, 6, 8, 12, 17, 30, 60};
constexpr std::array<Money, 4> kBotStakes{10'000, 10'000, 20'000, 100'000};

}  // namespace

std::optional<int> TaiXiuRoom::typeOfBet(const ParamObject& bet) const {
  const int type = bet.GetInt("i");
  if (!bet.ContainKey("i") || !TaiXiuRules::isBetType(type)) return {};
  return type;
}

int TaiXiuRoom::timesPaid(int type, const Dice& dice) const {
  // A face is listed once for each die.
  const int wins = static_cast<int>(std::ranges::count(TaiXiuRules::winningTypes(dice), type));
  if (wins == 0) return 0;
  return 1 + (type <= TaiXiuConst::CONTAIN_6 ? wins : kSumOdds[TXUtil::ToClientBetType(type) - TaiXiuConst::TOTAL_4]);
}

void TaiXiuRoom::onBettingSecond() {
  if (server.controls.botsJoinTables && hasHumans()) letBotBet();
  const BetList all = allStakes();
  if (!all.empty()) broadcast("1418", ParamObject().Put("tlbd", stakesText(all)));
}

// Half of the bots' bets go on a side. One who sits at a card table needs its chips there.
void TaiXiuRoom::letBotBet() {
  Chance& chance = server.chance;
  std::vector<Player*> idle = server.zone.players();
  std::erase_if(idle, [](const Player* player) { return !player->isBot() || player->isInGame(); });
  if (idle.empty()) return;
  const int type =
      chance.oneIn(2) ? chance.range(TaiXiuConst::XIU, TaiXiuConst::TAI + 1) : chance.pick(TaiXiuRules::betTypes());
  Account& bot = chance.pick(idle)->account;
  placeBet(bot, type, chance.pick(kBotStakes));
}

}  // namespace veska::standin
