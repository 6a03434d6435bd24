/*
 * Runs a dice table on a chain of one-second timers: seating a player starts the countdown, bets
 * gather by account, and at zero the dice are thrown and the bets settled. Subclasses supply the
 * bet codes and the payout multiples. A stake leaves the account when it is placed, so settling
 * only ever adds chips. The chain stops once the room is empty and no stake is left, and the next
 * seating starts it again.
 */
#include "standin/minigames/DiceRoom.h"

namespace veska::standin {
namespace {

// A client closes its window two seconds before the throw.
constexpr int kClosingLead = 2;
constexpr int kWindow = TaiXiuConst::ROUND_TIME + kClosingLead;

}  // namespace

DiceRoom::DiceRoom(StandIn& server, const QString& name, const QString& joinCommand, int breakTime)
    : Room(server.zone.newRoomId(), Kind::Game, name), server(server), breakTime(breakTime) {
  server.zone.on(joinCommand, {this, &DiceRoom::enter});
  on("10", {this, &DiceRoom::describe});
  on("112", {this, &DiceRoom::bet});
  on("110", {this, [this](Command& command) {
               command.reply();
               leave(command.player);
             }});
}

void DiceRoom::enter(Command& command) {
  seat(command.player);
  send(command.player, "7", ParamObject().Put("is_room_event", false));
}

void DiceRoom::seat(Player& player) {
  join(player);
  // A countdown that is already running is left alone, so a newcomer joins the round in progress
  // instead of restarting it.
  if (nextTick.pending()) return;
  secondsToThrow = kWindow;
  nextTick = server.after(1, {this, &DiceRoom::tick});
}

void DiceRoom::describe(Command& command) {
  Account& account = command.account();
  const bool late = secondsToThrow < kClosingLead;
  // This client will ignore the "15" message, so endRound() has to push the balance to it
  // separately.
  if (late) latecomers.insert(&account);
  const QString ownStakes = late ? QString() : stakesText(stakes.value(&account));
  command.reply(ParamObject().Put("chip", account.chip).Put("bd", ownStakes).Put("ct", secondsToThrow));
}

// Whenever a bet comes, it is for the next throw.
void DiceRoom::bet(Command& command) {
  const std::optional<int> type = typeOfBet(command.params);
  const Money stake = command.params.GetLong("bm");
  if (!type || stake <= 0) return server.controls.reportError("Not a bet: " + command.params.ToJson());
  placeBet(command.account(), *type, stake);
}

void DiceRoom::placeBet(Account& account, int type, Money stake) {
  // Spends before it records, so an account that can't pay leaves no stake behind. Repeated bets
  // on one type add up.
  if (account.spend(stake)) stakes[&account][type] += stake;
}

BetList DiceRoom::allStakes() const {
  BetList all;
  for (const auto& [account, bets] : stakes) {
    for (const auto& [type, stake] : bets) all[type] += stake;
  }
  return all;
}

QString DiceRoom::stakesText(const BetList& list) const {
  QStringList entries;
  for (const auto& [type, stake] : list) entries.append(QString("%1:%2").arg(codeOf(type)).arg(stake));
  return entries.join('$');
}

void DiceRoom::tick() {
  if (--secondsToThrow == 0) endRound();
  // Tested after the throw, so the stakes of players who have left are settled before the timers
  // stop.
  if (players().empty() && stakes.empty()) return;
  // After a throw the count starts at breakTime + kWindow, so nothing happens here until the break
  // has run down below kWindow.
  if (secondsToThrow > kClosingLead && secondsToThrow < kWindow) onBettingSecond();
  nextTick = server.after(1, {this, &DiceRoom::tick});
}

void DiceRoom::endRound() {
  const Dice dice = throwDice();
  OrderedMap<const Account*, QString> results;
  for (const auto& [account, bets] : std::exchange(stakes, {})) {
    results[account] = settle(*account, bets, dice);
    const Player* player = server.zone.find(*account);
    if (player && (!has(*player) || latecomers.contains(account))) player->pushBalance();
  }
  const QString faces = joinInts({dice.begin(), dice.end()}, '_');
  for (const Player* player : players()) {
    send(*player, "15", ParamObject().Put("dr", faces).Put("gr", results.value(&player->account)));
  }
  latecomers.clear();
  secondsToThrow = breakTime + kWindow;
}

Dice DiceRoom::throwDice() {
  if (const std::optional<Json> fixed = server.controls.takeFixed(name)) return fixed->get<Dice>();
  Dice dice;
  for (int& face : dice) face = server.chance.range(1, kDieFaces + 1);
  return dice;
}

QString DiceRoom::settle(Account& account, const BetList& bets, const Dice& dice) const {
  QStringList entries;
  Money paid = 0;
  for (const auto& [type, stake] : bets) {
    // With 1000 on a face that two dice show, timesPaid() gives 3 and 3000 is paid, the stake
    // included.
    const Money won = stake * timesPaid(type, dice);
    entries.append(QString("%1:%2:%3").arg(codeOf(type)).arg(stake).arg(won));
    paid += won;
  }
  account.chip += paid;
  return QString("%1#%2#%3").arg(entries.join('$')).arg(paid).arg(account.chip);
}

}  // namespace veska::standin
