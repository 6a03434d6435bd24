/*
 * Runs a two-sided dice game in rounds: a betting phase, then a waiting phase in which the dice
 * are thrown at once and the stakes settled a few seconds later. The first player to enter starts
 * the rounds, and they stop after a waiting phase that ends with no human in the room. The totals
 * and bettor counts are for show and include invented bot bets, while payments come only from the
 * stakes kept by account id. The round number, the trend and the winnings are kept in the room's
 * records, which are seeded once.
 */
#include "standin/minigames/taixiumini/LuckyRoom.h"

namespace veska::standin {
namespace {

constexpr Money kSmallestStake = 1000;
constexpr Money kSideLimit = 10'000'000'000;
constexpr int kNotEnoughMoney = 1;
constexpr int kRoundNotStarted = 2;
// After the throw, as the game's server does: a client shows a settlement 6 s after it comes and reveals a covered
// throw 11 s after the throw, so the balance changes only once the dice show, and before the next round.
constexpr Seconds kSettlementDelay = 6;
constexpr int kShortTrend = 20;
constexpr int kLongTrend = 100;
constexpr std::size_t kBetsKept = 50;
constexpr std::size_t kTopSize = 20;
constexpr int kSecondsBetweenRemarks = 9;

constexpr std::array kRemarks{"Cầu này về Tài chắc luôn", "Xỉu đi anh em ơi",    "Bệt dài quá rồi",
                              "Ván này tất tay!",         "Chúc cả nhà may mắn", "Vừa ăn đậm, vui ghê"};

// Xỉu first.
QString pairText(const std::array<Money, 2>& pair) { return QString("%1#%2").arg(pair[1]).arg(pair[0]); }

}  // namespace

LuckyRoom::LuckyRoom(StandIn& server, const QString& name)
    : Room(server.zone.newRoomId(), Kind::Game, name), server(server) {
  on("20", {this, [this](Command& command) { sendState(command.player); }});
  on("30", {this, &LuckyRoom::bet});
  on("gsbh", {this, &LuckyRoom::sendHistory});
  on("gsbt", {this, &LuckyRoom::sendTop});
  on("gsl1", {this, [this](Command& command) { command.reply(ParamObject().Put("logTX", trend(kLongTrend))); }});
}

void LuckyRoom::enter(Player& player) {
  if (records().empty()) seedRecords();
  if (phase == Phase::Idle) beginBetting();
  join(player);
}

void LuckyRoom::seedRecords() {
  QString past;
  while (past.size() < kLongTrend) past += server.chance.oneIn(2) ? '1' : '0';
  // Gives the top list something to show from the start: each bot gets winnings in whole
  // thousands, from 50000 up to about 90 million.
  Json winnings = Json::object();
  for (const Account* bot : server.world.bots()) {
    winnings[bot->id.toStdString()] = Money{server.chance.range(50, 90'000)} * 1000;
  }
  records() = {{"round", 100'000}, {"trend", past}, {"winnings", winnings}};
}

// The round

void LuckyRoom::beginPhase(Phase next, int length, Callback<> then) {
  // The phase and its end are set before the broadcast, because clock() reads both.
  phase = next;
  phaseEnds = server.clock.now() + length;
  server.after(length, std::move(then));
  broadcast("59", clock());
}

void LuckyRoom::beginBetting() {
  // Only the figures on show are reset here. The stakes themselves are emptied by settle().
  totals = bettors = {};
  beginPhase(Phase::Betting, kBettingTime, {this, &LuckyRoom::roll});
  addBotStakes();
}

void LuckyRoom::addBotStakes() {
  // Ends the chain of one-second calls once betting is over. beginBetting() starts a new one.
  if (phase != Phase::Betting) return;
  Chance& chance = server.chance;
  for (const Side side : {Tai, Xiu}) {
    const int newcomers = chance.range(1, 5);
    bettors[side] += newcomers;
    // These bets raise only the totals and are never put in the stakes, so no bot pays or wins.
    // All newcomers of one second share one amount: 3 of them at 200 add 3 * 200 * 1000 = 600000.
    totals[side] += Money{newcomers} * chance.range(10, 900) * 1000;
  }
  sendTotals();
  const auto bots = server.world.bots();
  if (!bots.empty() && chance.oneIn(kSecondsBetweenRemarks)) {
    // The picked bot may not be in the zone, and then nobody speaks this second.
    if (Player* bot = server.zone.find(*chance.pick(bots))) {
      say(*bot, "<color=yellow>" + bot->account.name + "</color>: " + chance.pick(kRemarks));
    }
  }
  server.after(1, {this, &LuckyRoom::addBotStakes});
}

void LuckyRoom::bet(Command& command) {
  Fields fields(command.params.GetString("bet"), '#');
  const int side = fields.integer(0);
  const Money amount = fields.money(1);
  // The command carries the side and the amount, parted by '#'. The side must be checked before it
  // is used as an index below.
  if (!fields.valid() || (side != Tai && side != Xiu) || amount < kSmallestStake) {
    return server.controls.reportError("A malformed dice stake");
  }
  Account& account = command.account();
  if (phase != Phase::Betting || !takesStakes()) {
    return command.reply("11", ParamObject().Put("nb", kRoundNotStarted));
  }
  if (amount > purse(account)) return command.reply("11", ParamObject().Put("nb", kNotEnoughMoney));
  // Works on a copy, so a refusal below leaves the stored stakes as they were.
  Pair own = stakes.contains(account.id) ? stakes.at(account.id) : Pair{};
  // The limit holds for each account and side in a round. Subtracting from the limit, rather than
  // adding to the stake, can't overflow however large the amount is.
  if (amount > kSideLimit - own[side]) return command.reply("262", {});

  purse(account) -= amount;
  // Counts an account once on each side, so it must run before own[side] grows.
  bettors[side] += own[side] == 0;
  totals[side] += amount;
  own[side] += amount;
  stakes[account.id] = own;
  ParamObject reply;
  reply.Put("chipR", pairText(totals)).Put("lu", pairText(bettors)).Put("betTT", pairText(own));
  command.reply("31", reply.Put("nm", purse(account)).Put("type", 0).Put("bet", amount).Put("nb", side));
}

void LuckyRoom::roll() {
  // Raises the smaller total to match the larger, for show only. No stake is changed or given
  // back.
  totals.fill(std::ranges::max(totals));
  sendTotals();
  beginPhase(Phase::Waiting, kWaitingTime, {this, [this] {
                                              phase = Phase::Idle;
                                              // Without a human the room stays idle until enter()
                                              // starts it again. The settlement has its own timer,
                                              // so players who have left are still paid.
                                              if (hasHumans()) beginBetting();
                                            }});

  std::vector<int> dice(3);
  std::ranges::generate(dice, [this] { return server.chance.range(1, 7); });
  if (const auto fixed = server.controls.takeFixed("luckyDice")) dice = fixed->get<std::vector<int>>();
  // A sum of 11 or more is Tài: 4 + 4 + 3 wins for Tài, 4 + 3 + 3 for Xỉu. Triples get no special
  // treatment.
  const Side winner = dice.at(0) + dice.at(1) + dice.at(2) > 10 ? Tai : Xiu;
  records()["round"] = records()["round"].get<int>() + 1;
  // Keeps the last 99 results and adds the new one, so the trend stays at 100 characters, with '1'
  // for Xỉu and '0' for Tài.
  records()["trend"] = trend(kLongTrend - 1).append(winner == Xiu ? '1' : '0');
  broadcast("9", ParamObject().Put("nd", joinInts(dice, '#')).Put("logTX", trend(kShortTrend)));
  settlementAt = server.clock.now() + kSettlementDelay;
  // The winner and the dice are captured by copy, since roll() has long returned when the timer
  // fires.
  settlement = server.after(kSettlementDelay, {this, [=, this] { settle(winner, joinInts(dice, '-')); }});
}

void LuckyRoom::settle(Side winner, const QString& dice) {
  // Empties the stakes before paying, so none can be settled twice.
  for (const auto& [accountId, own] : std::exchange(stakes, {})) {
    Account& account = *server.world.find(accountId);
    Pair won{};
    // The winning side is paid double, stake included, and the other side is lost. With 5000 on
    // Tài and 2000 on Xỉu, a Tài throw pays 10000, a net gain of 3000.
    won[winner] = 2 * own[winner];
    purse(account) += won[winner];
    for (const Side side : {Tai, Xiu}) {
      if (own[side] > 0) record(account, side, own[side], won[side], dice);
    }
    // Called once the winnings are in the purse and before the text reads the balance, so the text
    // shows any change made here.
    const QString rest = afterPayment(account, own[Tai] + own[Xiu], won[winner]);
    const QString text = QString("%1#%2#0#%3").arg(won[Tai]).arg(won[Xiu]).arg(purse(account)) + rest;

    const Player* player = server.zone.find(account);
    if (!player) continue;
    has(*player) ? send(*player, "29", ParamObject().Put("enc", text)) : player->pushBalance();
  }
}

void LuckyRoom::record(Account& account, Side side, Money stake, Money gain, const QString& dice) {
  Json& bets = account.section(name)["bets"];
  bets.push_back({{"round", records()["round"]},
                  {"time", server.clock.dateTime().toString("dd/MM HH:mm:ss")},
                  {"choice", side == Tai ? "Sic" : "Bo"},
                  {"dice", dice},
                  {"stake", stake},
                  {"gain", gain}});
  // The oldest bet is at the front and is dropped first. sendHistory() walks the list backwards to
  // show the newest first.
  if (bets.size() > kBetsKept) bets.erase(0);

  Json& winnings = records()["winnings"];
  const std::string key = account.id.toStdString();
  // Adds up net wins only: a stake of 5000 that returns 10000 adds 5000, and a lost stake takes
  // nothing off.
  if (gain > 0) winnings[key] = winnings.value(key, Money{0}) + gain - stake;
}

// What the room tells

void LuckyRoom::sendState(const Player& player) const {
  send(player, "20",
       clock().Put("logTX", trend(kShortTrend)).Put("chipR", pairText(totals)).Put("lu", pairText(bettors)));
}

void LuckyRoom::sendTotals() const {
  broadcast("16",
            ParamObject().Put("mab", double(totals[Tai])).Put("mib", double(totals[Xiu])).Put("lu", pairText(bettors)));
}

void LuckyRoom::sendHistory(Command& command) {
  const Json bets = command.account().section(name).value("bets", Json::array());
  ParamArray rows;
  for (auto bet = bets.rbegin(); bet != bets.rend(); ++bet) {
    rows.Add(ParamObject()
                 .Put("room_id", "#" + QString::number(bet->at("round").get<int>()))
                 .Put("created_date", bet->at("time").get<QString>())
                 .Put("choice", bet->at("choice").get<QString>())
                 .Put("dice", bet->at("dice").get<QString>())
                 .Put("bet_money", bet->at("stake").get<Money>())
                 .Put("return_money", Money{0})
                 .Put("gain_money", bet->at("gain").get<Money>()));
  }
  command.reply(ParamObject().Put("logTX", rows));
}

void LuckyRoom::sendTop(Command& command) {
  std::vector<std::pair<double, QString>> winners;
  for (const auto& [accountId, won] : records()["winnings"].items()) {
    // An id whose account can't be found is left out of the list.
    if (const Account* account = server.world.find(QString::fromStdString(accountId))) {
      winners.emplace_back(won.get<double>(), account->name);
    }
  }
  // Sorts by amount, largest first. Equal amounts fall back to the name, in descending order.
  std::ranges::sort(winners, std::greater());
  winners.resize(std::min(winners.size(), kTopSize));
  ParamArray rows;
  for (const auto& [won, winner] : winners) rows.Add(ParamObject().Put("user_name", winner).Put("chip_win", won));
  command.reply(ParamObject().Put("tsb", rows));
}

ParamObject LuckyRoom::clock() const {
  // An idle room is reported as 2, just like the waiting phase.
  return ParamObject().Put("st1", phase == Phase::Betting ? 1 : 2).Put("tj", qRound(phaseEnds - server.clock.now()));
}

QString LuckyRoom::trend(int length) const { return records()["trend"].get<QString>().right(length); }

}  // namespace veska::standin
