/*
 * Runs a cycle of betting and racing phases, each ending in a timer callback that starts the next.
 * The first player to enter an idle room starts the cycle, and it goes idle again when a betting
 * phase ends with no human present and no stake open. The board gives each pair of horses a ratio,
 * which sets both its payout and its chance to win, and it is redrawn for each betting phase.
 * Stakes are kept by account id, so they are paid even to players who have left. Recent winners
 * and each account's last bets live in saved sections, apart from the running race.
 */
#include "standin/minigames/horses/HorseRacing.h"

namespace veska::standin {
namespace {

constexpr auto kSection = "horses";
constexpr int kHorses = 6;
constexpr std::size_t kWinnersKept = 8;
// A pair wins with a chance in proportion to 1 / ratio. Those add up to about 1.1: the house's edge.
constexpr std::array kRatios{4, 5, 8, 10, 12, 15, 18, 20, 25, 30, 35, 40, 50, 60, 80};

// Puts the lower number first, so that 5 ahead of 2 and 2 ahead of 5 are both "2-5". The board is
// keyed this way: bet() refuses any other spelling, and board.at() would throw on it.
QString slotOf(int horse, int other) {
  return QString("%1-%2").arg(std::min(horse, other)).arg(std::max(horse, other));
}

// The bets of the last race that this account staked on.
ParamArray lastBets(Account& account) {
  ParamArray rows;
  for (const Json& bet : account.section(kSection).value("bets", Json::array())) {
    rows.Add(ParamObject()
                 .Put("slot", bet.at("slot").get<QString>())
                 .Put("ratio", bet.at("ratio").get<int>())
                 .Put("chip", bet.at("stake").get<Money>())
                 .Put("chipwin", bet.at("won").get<Money>()));
  }
  return rows;
}

}  // namespace

HorseRacing::HorseRacing(StandIn& server) : Feature(server) {
  zone.on("210", {this, &HorseRacing::enter});
  zone.on("213", {this, &HorseRacing::sendHistory});
  room.on("10", {this, &HorseRacing::describe});
  room.on("112", {this, &HorseRacing::bet});
}

void HorseRacing::enter(Command& command) {
  // Makes up past races until the history is full, each with its own board. No race can be running
  // at that point, since the cycle first starts below, so this never replaces a board that has
  // stakes on it.
  while (world.section(kSection)["winners"].size() < kWinnersKept) {
    drawBoard();
    const std::vector<int> past = drawOrder();
    remember(slotOf(past[0], past[1]), board.at(slotOf(past[0], past[1])).ratio);
  }
  if (phase == Phase::Idle) beginBetting();
  room.join(command.player);
  room.send(command.player, "7");
}

void HorseRacing::describe(Command& command) {
  const Account& account = command.account();
  ParamObject info = boardAndWinners();
  info.Put("uname", account.name).Put("chip", account.chip).Put("isrun", phase == Phase::Racing);
  info.Put(phase == Phase::Racing ? "timeremain" : "timebet", millisecondsLeft());
  // The finishing order is told only once betting has closed.
  if (phase == Phase::Racing) info.Put("horsewin", order);
  if (stakes.contains(account.id)) {
    ParamObject own;
    for (const auto& [slot, stake] : stakes.at(account.id)) own.Put(slot, stake);
    info.Put("myBets", own);
  }
  command.reply(info);
}

// A refused stake gets no answer: the client takes every "112" for an accepted one.
void HorseRacing::bet(Command& command) {
  const QString slot = command.params.GetString("slot");
  const Money stake = command.params.GetLong("bm");
  if (!board.contains(slot) || stake <= 0) return server.controls.reportError("A malformed horse stake");
  Account& account = command.account();
  // The phase is tested first, so a stake that comes outside the betting phase costs nothing.
  if (phase != Phase::Betting || !account.spend(stake)) return;

  stakes[account.id][slot] += stake;
  board.at(slot).total += stake;
  room.broadcast(
      "112",
      ParamObject().Put("slot", slot).Put("bm", stake).Put("uname", account.name).Put("ratio", board.at(slot).ratio));
}

void HorseRacing::sendHistory(Command& command) {
  const Json& last = command.account().section(kSection);
  // Only pay() writes "order", so an account that has never had a stake settled gets an empty
  // reply.
  if (!last.contains("order")) return command.reply();
  command.reply(ParamObject()
                    .Put("history", lastBets(command.account()))
                    .Put("horsewin", last.at("order").get<std::vector<int>>())
                    .Put("horsewinratio", last.at("ratio").get<int>()));
}

void HorseRacing::beginBetting() {
  drawBoard();
  phase = Phase::Betting;
  phaseEnds = server.clock.now() + kBettingTime;
  server.after(kBettingTime, {this, &HorseRacing::beginRace});
}

void HorseRacing::beginRace() {
  // An open stake keeps the race going even in an empty room, so someone who bets and leaves still
  // gets a result.
  if (!room.hasHumans() && stakes.empty()) {
    phase = Phase::Idle;
    return;
  }
  const auto fixed = server.controls.takeFixed("horses");
  // The finish is settled as the race starts and goes out in the "211" message. The stakes are
  // paid only when the race time is up.
  order = fixed ? fixed->get<std::vector<int>>() : drawOrder();
  phase = Phase::Racing;
  phaseEnds = server.clock.now() + kRaceTime;
  server.after(kRaceTime, {this, &HorseRacing::endRace});
  room.broadcast("211", ParamObject().Put("horsewin", order));
}

void HorseRacing::endRace() {
  const QString winner = slotOf(order.at(0), order.at(1));
  const int ratio = board.at(winner).ratio;
  const auto settled = std::exchange(stakes, {});
  // pay() reads the ratios and the order of the race just run, so it must come before
  // beginBetting(), which redraws the board. The ratio is copied above for the same reason.
  for (const auto& [accountId, own] : settled) pay(*world.find(accountId), own, winner);
  remember(winner, ratio);
  beginBetting();

  for (const Player* player : room.players()) {
    // The board and "timebet" already belong to the new betting phase, while "ratio" and "result"
    // tell of the race that just ended.
    ParamObject end = boardAndWinners();
    end.Put("chip", player->account.chip).Put("ratio", ratio).Put("timebet", millisecondsLeft());
    if (settled.contains(player->account.id)) end.Put("result", lastBets(player->account));
    room.send(*player, "212", end);
  }
}

void HorseRacing::pay(Account& account, const Stakes& own, const QString& winner) {
  Json bets = Json::array();
  for (const auto& [slot, stake] : own) {
    // The ratio includes the stake: 1000 on a winning pair at 12 pays 12000, a gain of 11000.
    const Money won = slot == winner ? stake * board.at(slot).ratio : 0;
    account.chip += won;
    bets.push_back({{"slot", slot}, {"ratio", board.at(slot).ratio}, {"stake", stake}, {"won", won}});
  }
  account.section(kSection) = {{"bets", bets}, {"order", order}, {"ratio", board.at(winner).ratio}};
  // Players in the room learn their balance from the "212" message, so only those elsewhere need a
  // push.
  if (const Player* player = zone.find(account); player && !room.has(*player)) player->pushBalance();
}

// Newest first.
void HorseRacing::remember(const QString& winner, int ratio) {
  Json& winners = world.section(kSection)["winners"];
  if (!winners.is_array()) winners = Json::array();
  winners.insert(winners.begin(), Json{{"slot", winner}, {"ratio", ratio}});
  if (winners.size() > kWinnersKept) winners.erase(kWinnersKept);
}

void HorseRacing::drawBoard() {
  auto ratios = kRatios;
  chance.shuffle(ratios);
  auto ratio = ratios.begin();
  for (int horse = 1; horse <= kHorses; ++horse) {
    // Six horses make 6 * 5 / 2 = 15 pairs, so kRatios must hold 15 entries or the iterator runs
    // past its end. Assigning a whole Slot also clears the last round's total.
    for (int other = horse + 1; other <= kHorses; ++other) board[slotOf(horse, other)] = {.ratio = *ratio++};
  }
}

// Shuffles until an order passes a test that its leading pair passes once in `ratio` times.
std::vector<int> HorseRacing::drawOrder() {
  std::vector<int> drawn(kHorses);
  std::iota(drawn.begin(), drawn.end(), 1);
  // Each of the 15 pairs leads a shuffle equally often, so the test alone sets the odds. A pair at
  // 4 passes once in 4 and one at 80 once in 80. Divided by the sum of about 1.1, the pair at 4
  // wins some 23% of races, and a stake on any pair returns about 90% on average. It takes around
  // 14 shuffles to get an order.
  do {
    chance.shuffle(drawn);
  } while (!chance.oneIn(board.at(slotOf(drawn[0], drawn[1])).ratio));
  return drawn;
}

ParamObject HorseRacing::boardAndWinners() {
  ParamArray ratios;
  ParamObject totals;
  for (const auto& [name, slot] : board) {
    ratios.Add(ParamObject().Put("slot", name).Put("ratio", slot.ratio));
    if (slot.total > 0) totals.Put(name, slot.total);
  }
  QStringList pairs;
  std::vector<int> pairRatios;
  for (const Json& winner : world.section(kSection)["winners"]) {
    pairs << winner.at("slot").get<QString>();
    pairRatios.push_back(winner.at("ratio").get<int>());
  }
  return ParamObject()
      .Put("board_bet", ratios)
      .Put("uBets", totals)
      .Put("slot_win_history", pairs)
      .Put("slot_win_ratio_history", pairRatios);
}

std::int64_t HorseRacing::millisecondsLeft() const { return qRound64((phaseEnds - server.clock.now()) * 1000); }

}  // namespace veska::standin
