/*
 * Runs rounds of the game around the referee, which decides the rules while this side keeps time,
 * moves bots and books money. Commands, timers and bots all end in a call to the referee, whose
 * events go through apply: each is told to the clients or booked to the accounts, and then the
 * timers are set for the next move. Participants are kept by seat for the whole round, so that
 * accounts can still be settled after their players have left.
 */
#include "standin/rooms/tlmn/TLMNTable.h"

#include "rooms/tlmn/TLMNUtilities.h"
#include "standin/rooms/tlmn/TLMNBot.h"

namespace veska::standin {
namespace {

using namespace tlmn;

constexpr Seconds kDealTime = 1;
constexpr Seconds kTurnTime = 15;
constexpr Seconds kInstantWinDelay = 1.5;
constexpr int kFourPairWaitSeconds = 5;
// A client shows the last play for half a second, then the result for ten.
constexpr Seconds kResultTime = 10.5;
constexpr Seconds kQuickestBot = 1;
constexpr Seconds kSlowestBot = 2.5;

// Only these events restart the clocks. The others, such as an opened chance, leave the running
// deadline as it is.
bool movesTheTurn(const Event& event) {
  return std::holds_alternative<Played>(event) || std::holds_alternative<Passed>(event) ||
         std::holds_alternative<WaitEnded>(event);
}

QString joinCodes(const std::vector<TLMNSpecialCard>& codes) {
  QStringList numbers;
  for (TLMNSpecialCard code : codes) numbers << QString::number(static_cast<int>(code));
  return numbers.join(',');
}

}  // namespace

TLMNTable::TLMNTable(StandIn& server, TableSetup setup) : CardTable(server, std::move(setup)) {
  on("12", {this, &TLMNTable::play});
  on("13", {this, &TLMNTable::pass});
}

void TLMNTable::startRound() {
  const Deal dealt = deal(TLMNUtilities::kHandSize);
  std::map<int, TLMNGame::Entrant> entrants;
  int lastWinner = kNobody;
  participants.clear();
  for (Player* player : seated()) {
    const int seat = seatOf(*player);
    participants[seat] = {player->id, &player->account};
    entrants[seat] = {dealt.hands[seat], player->account.chip};
    // The winner is remembered by session, not by seat. If he is no longer seated, lastWinner
    // stays kNobody and the referee treats this as a first game.
    if (player->id == lastWinnerId) lastWinner = seat;
  }
  const TLMNVariant variant = setup.gameId == kCountingGameId ? TLMNVariant::Counting : TLMNVariant::Ranked;
  game.emplace(TLMNStakes{variant, setup.bet}, entrants, lastWinner);

  ParamObject start;
  start.Put("ifg", game->isFirstPlay()).Put("ua", sessionIdAt(game->turn().seat));
  // The hand is put in anew before each send, so every player is sent his own cards.
  for (const Player* player : seated()) send(*player, "8", start.Put("cl", joinInts(game->hand(seatOf(*player)), '_')));
  // The deal is added to both timers: the first turn gets 16 seconds, and an instant win is paid
  // after 2.5.
  awaitNextMove(kDealTime);
}

void TLMNTable::playerLeftRound(int seat, Player&) {
  apply(referee().leave(seat));
  if (!hasHumans()) playOutUnwatched();
}

// Moves.

void TLMNTable::play(Command& command) {
  // There is no game before the first deal, and a command that comes that early is ignored.
  if (game) apply(referee().play(seatOf(command.player), command.params.GetIntArray("cl")));
}

void TLMNTable::pass(Command& command) {
  if (game) apply(referee().pass(seatOf(command.player)));
}

TLMNGame& TLMNTable::referee() {
  // The referee caps every payment at the payer's chips, so the balances must be refreshed before
  // each move. Call this rather than using the game directly whenever money may change hands.
  for (const auto& [seat, participant] : participants) game->setChips(seat, participant.account->chip);
  return *game;
}

void TLMNTable::apply(const Events& events) {
  for (const Event& event : events) std::visit([this](const auto& what) { tell(what); }, event);
  // A refused move yields no events, so it neither reaches the clients nor buys its player more
  // time.
  if (!game->isOver() && std::ranges::any_of(events, movesTheTurn)) awaitNextMove();
}

void TLMNTable::awaitNextMove(Seconds extra) {
  // Both timers belong to the previous move. Left running, they could time out or move a seat in
  // the new turn.
  deadline.cancel();
  botMove.cancel();

  Seconds allowed = kTurnTime;
  if (game->turn().seat == kNobody) allowed = kFourPairWaitSeconds + 1;  // a client counts down to 0 inclusive
  // This must come after the check for nobody's turn, because the turn is nobody's during an
  // instant win too, and the shorter delay has to prevail.
  if (game->isWonOnTheDeal()) allowed = kInstantWinDelay;
  deadline = after(extra + allowed, [this] { apply(referee().timeOut()); });

  if (const int seat = botToMove(); seat != kNobody) {
    botMove = after(extra + chance.between(kQuickestBot, kSlowestBot), [this, seat] { moveBot(seat); });
  }
}

// A bot with four pairs to chop with goes before the one in turn.
int TLMNTable::botToMove() const {
  int mover = kNobody;
  for (int seat : game->contenders()) {
    if (!participants.at(seat).account->bot) continue;
    if (!game->chanceOf(seat).empty()) return seat;
    // The seat in turn is only noted here, since a later seat may still hold a chance that goes
    // first.
    if (seat == game->turn().seat) mover = seat;
  }
  return mover;
}

void TLMNTable::moveBot(int seat) {
  const Cards cards = seat == game->turn().seat ? chooseTLMNPlay(*game) : game->chanceOf(seat);
  // No cards means a pass, whether the bot in turn chose nothing or its chance is gone by now.
  apply(cards.empty() ? referee().pass(seat) : referee().play(seat, cards));
}

// The table is about to close, but forfeits and the places already won are only paid with the result.
void TLMNTable::playOutUnwatched() {
  while (!game->isOver()) {
    const int seat = botToMove();
    // Where no bot can act, timeOut ends the wait at once, so the whole remainder runs within this
    // one call.
    seat == kNobody ? apply(referee().timeOut()) : moveBot(seat);
  }
}

// What the referee's events mean for the clients and the accounts.

void TLMNTable::tell(const Played& played) {
  ParamObject params = paramsOf(played.next);
  params.Put("uid", sessionIdAt(played.seat)).Put("cl", played.cards);
  params.Put("t", static_cast<int>(TLMNUtilities::GetCardType(played.cards)));
  if (const auto& chop = played.chop) {
    // book changes the accounts as well as writing the text, so it must run exactly once for each
    // payment. In a ranked game with a bet of 100, B chops A's black two for 100. If C then chops
    // B's three pairs, B refunds A 100 and pays C 400: the victim's entry reads -500, the
    // chopper's 400 and the refund 100.
    params.Put("wsc", QString(book(chop->chopper) + '#' + book(chop->victim)));
    if (chop->refund) params.Put("rtm", book(*chop->refund));
  }
  broadcast("12", params);
}

void TLMNTable::tell(const Passed& passed) {
  broadcast("13", paramsOf(passed.next).Put("puid", sessionIdAt(passed.seat)));
}

void TLMNTable::tell(const ChanceOpened& opened) { send(*playerAt(opened.seat), "119"); }

// Only "14" makes a client forget that it was offered the chance.
void TLMNTable::tell(const ChanceClosed& closed) {
  if (const Player* player = playerAt(closed.seat)) send(*player, "14", paramsOf(closed.turn));
}

void TLMNTable::tell(const WaitBegan&) { broadcast("120", ParamObject().Put("ti", kFourPairWaitSeconds)); }

void TLMNTable::tell(const WaitEnded& wait) { broadcast("14", paramsOf(wait.next)); }

void TLMNTable::tell(const Finished& finished) {
  broadcast("118", ParamObject().Put("uid", sessionIdAt(finished.seat)).Put("ugr", finished.rank));
}

void TLMNTable::tell(const Frozen& frozen) { broadcast("117", ParamObject().Put("uid", sessionIdAt(frozen.seat))); }

// The forfeit leaves the account now. The winner receives it later, as part of his change in the
// result.
void TLMNTable::tell(const Forfeited& forfeited) { book(forfeited.payment); }

void TLMNTable::tell(const Ended& ended) {
  QStringList entries;
  for (const Result& result : ended.results) {
    Account& account = *participants.at(result.seat).account;
    // The change covers the settlement and the forfeits won, but not the chops, which were booked
    // when they were played.
    account.chip += result.change;
    if (playerAt(result.seat)) {
      entries << QString("%1#%2#%3#%4#%5")
                     .arg(sessionIdAt(result.seat))
                     .arg(result.rank)
                     .arg(result.change)
                     .arg(joinCodes(result.specialCards), joinInts(result.cardsLeft, '_'));
    } else if (const Player* elsewhere = server.zone.find(account); elsewhere && result.change != 0) {
      elsewhere->pushBalance();
    }
  }

  lastWinnerId = sessionIdAt(ended.winner);
  ParamObject params;
  params.Put("grs", entries.join('$'));
  if (ended.instantWin) params.Put("wp", QString("%1#%2").arg(lastWinnerId).arg(static_cast<int>(*ended.instantWin)));
  broadcast("15", params);
  // Without humans no next round is scheduled.
  if (hasHumans()) endRound(kResultTime);
}

int TLMNTable::sessionIdAt(int seat) const { return seat == kNobody ? kNobody : participants.at(seat).sessionId; }

ParamObject TLMNTable::paramsOf(Turn turn) const {
  return ParamObject().Put("ua", sessionIdAt(turn.seat)).Put("nr", turn.isNewRound);
}

QString TLMNTable::book(Payment payment) {
  participants.at(payment.seat).account->chip += payment.change;
  return QString("%1#%2").arg(sessionIdAt(payment.seat)).arg(payment.change);
}

}  // namespace veska::standin
