/*
 * Runs rounds of the game over the network. A client command passes the checks in `onMove`, goes
 * to the referee in `game`, and if accepted is settled in money and told to the table by `tell`.
 * Bots and late players make the same moves through `playStep`, driven by two timers: `deadline`
 * bounds a whole turn, while `nextStep` fires the next bot move or the end of the game. `finish`
 * pays out and publishes the results, then `clearSeats` drops the game.
 */
#include "standin/rooms/phom/PhomTable.h"

namespace veska::standin {
namespace {

using namespace phom;
using Step = PhomGame::Step;

constexpr Seconds kDealTime = 2;
constexpr Seconds kTurnTime = 20;
constexpr Seconds kTurnStartTime = 0.5;
constexpr Seconds kLastMoveTime = 1.5;
// A client reveals the hands one by one, then shows the result for ten seconds.
constexpr Seconds kResultTime = 11;
// A rummy has no scores to read, so the next countdown begins while the winner is still on show.
constexpr Seconds kRummyResultTime = 3;
constexpr Seconds kQuickestBot = 0.9;
constexpr Seconds kSlowestBot = 1.8;

QString listOf(const Cards& cards) { return joinInts(cards, '_'); }
QString flagOf(bool value) { return value ? "true" : "false"; }

}  // namespace

PhomTable::PhomTable(StandIn& server, TableSetup setup) : CardTable(server, std::move(setup)) {
  on("GetGameRoomInfo", {this, [this](Command& command) {
                           // The same room data goes out under a different name to someone who
                           // sits at the table but was not dealt in.
                           command.name = isWatching(command.player) ? "WatcherGetGameRoomInfoOK" : "10";
                           sendRoomInfo(command);
                         }});
  on("ChangeCombo", {this, &PhomTable::changeCombo});
  onMove("DrawCard", [this](const ParamObject&) { draw(); });
  onMove("MeldCards", [this](const ParamObject& move) { eat(move.GetIntArray("EatenCardIds")); });
  onMove("LayDown", [this](const ParamObject& move) { layDown(move.GetIntArray("SelectedCardIds")); });
  onMove("SendCards", [this](const ParamObject& move) { sendCards(move.GetIntArray("SelectedCardIds")); });
  onMove("Discard", [this](const ParamObject& move) { discard(move.GetInt("DiscardedCardId")); });
}

// The room.

int PhomTable::sessionIdAt(int seat) const {
  // An empty seat gives -1, as does `kNobody`, so callers can pass on a seat whose player has
  // gone.
  const Player* player = seat == PhomGame::kNobody ? nullptr : playerAt(seat);
  return player ? player->id : PhomGame::kNobody;
}

// Between games the last winner, or else the first human.
int PhomTable::starterSeat() const {
  // The starter may have left in mid-game; the next seat then stands in for him.
  if (game) return playerAt(game->starter()) ? game->starter() : game->after(game->starter());
  const std::vector<Player*> present = seated();
  auto starter = std::ranges::find(present, lastWinnerId, &Player::id);
  if (starter == present.end()) starter = std::ranges::find(present, false, &Player::isBot);
  return starter == present.end() ? PhomGame::kNobody : seatOf(**starter);
}

QString PhomTable::seatRecord(const Player& player) const {
  const int seat = seatOf(player);
  // A watcher has no entry in `hands()`, where `at` would throw, so he gets an empty hand.
  const PhomGame::Hand hand = game && !isWatching(player) ? game->hands().at(seat) : PhomGame::Hand();
  const bool isRevealed = results.contains(seat);
  const Result result = isRevealed ? results.at(seat) : Result();
  const QStringList shared = seatFields(player);
  const QStringList ofGame{flagOf(result.won),
                           QString::number(result.change),
                           isRevealed ? QString::number(static_cast<int>(result.status)) : QString(),
                           isRevealed ? toText(hand.arranged()) : QString(),
                           listOf(hand.discards),
                           listOf(hand.eaten),
                           listOf(hand.rows().upper),
                           listOf(hand.rows().lower),
                           flagOf(isWatching(player))};
  // The game's nine fields go between the fifth and sixth shared ones.
  return (shared.first(5) + ofGame + shared.sliced(5)).join('|');
}

ParamObject PhomTable::roomInfo() const {
  ParamObject info;
  // Clients get the turn time in milliseconds: 20 seconds become 20000.
  info.Put("rid", id).Put("BetMoney", setup.bet).Put("TurnTime", static_cast<std::int64_t>(kTurnTime * 1000));
  info.Put("HostId", host().id).Put("hn", host().account.name);
  info.Put("Slots", seatList()).Put("StartSlotId", sessionIdAt(starterSeat()));
  if (game) info.Put("CurrentTurnPlayerId", sessionIdAt(game->turn())).Put("DeckSize", game->stockSize());
  return info;
}

void PhomTable::announceArrival(const Player& player) {
  broadcast("6", ParamObject().Put("Slots", seatList()), &player);
}

void PhomTable::announceDeparture(const Player& player) {
  broadcast("NoticeExit", ParamObject()
                              .Put("ExitedPlayerId", player.id)
                              .Put("NewRoundStarterId", sessionIdAt(starterSeat()))
                              .Put("hn", host().account.name));
}

void PhomTable::startRound() {
  const Deal dealt = deal(PhomUtil::kHandSize);
  std::map<int, Cards> hands;
  for (const Player* player : seated()) hands[seatOf(*player)] = dealt.hands[seatOf(*player)];
  // This must be asked before `game` is filled, because `starterSeat` answers from the running
  // game once there is one.
  const int opener = starterSeat();
  game.emplace(hands, dealt.stock, opener);
  turnRound = 1;

  ParamObject start;
  // The same parameters serve all players. `Combination` is set anew for each, so that everyone
  // receives his own hand alone.
  start.Put("StartSlotId", sessionIdAt(opener)).Put("DeckSize", game->stockSize());
  for (const auto& [seat, hand] : game->hands())
    send(*playerAt(seat), "StartGameOK", start.Put("Combination", toText(hand.arranged())));
  startClock(kDealTime);
}

void PhomTable::playerLeftRound(int seat, Player& player) {
  // Someone who was not dealt in owes nothing and does not disturb the round.
  if (!game || !game->hands().contains(seat)) return;
  // With a bet of 100 the forfeit is 400, but a player with 250 chips pays 250. It is held in
  // `forfeits` until `finish` hands it to the winner.
  const Money forfeit = std::min(player.account.chip, PhomGame::kBurnBets * setup.bet);
  player.account.chip -= forfeit;
  forfeits += forfeit;

  // Both are read before `leave`, which may move the turn or end the game.
  const bool wasInTurn = game->turn() == seat;
  const bool wasOver = game->step() == Step::Over;
  game->leave(seat);
  if (!hasHumans()) return;
  if (wasOver || game->step() == Step::Over) return finish(player.id);
  // If another player was in turn, his turn and its clock simply go on.
  if (wasInTurn) beginTurn();
}

// Moves.

void PhomTable::onMove(const QString& name, std::function<void(const ParamObject&)> move) {
  on(name, {this, [this, move = std::move(move)](Command& command) {
              // A command that arrives after the turn has passed on is dropped without a reply.
              if (!game || seatOf(command.player) != game->turn()) return;
              // `turnRound` is the round announced at the start of the turn, so a move meant for
              // an earlier round does not count in this one.
              if (command.params.GetInt("Round") == turnRound) move(command.params);
            }});
}

void PhomTable::tell(const QString& name, ParamObject params, int mover, const ParamObject& secret) {
  // The others get the public version first. Only then do the secret values overwrite it for the
  // mover, as when a drawn card told as -1 becomes the real one; in the reverse order everyone
  // would see them.
  broadcast(name, params.Put("Combination", ""), playerAt(mover));
  for (const auto& [key, value] : secret) params.Put(key, value);
  send(*playerAt(mover), name, params.Put("Combination", toText(game->hands().at(mover).arranged())));
}

void PhomTable::draw() {
  // A refused draw returns no card and leaves the table silent; `eat`, `layDown` and `sendCards`
  // do likewise.
  const auto card = game->draw();
  if (!card) return;
  ParamObject params;
  params.Put("DrawnCardSlotId", sessionIdAt(game->turn())).Put("DeckSize", game->stockSize()).Put("DrawnCardId", -1);
  tell("DrawCardOK", params, game->turn(), ParamObject().Put("DrawnCardId", *card));
  awaitNextStep();
}

void PhomTable::eat(const Cards& with) {
  const auto eat = game->eat(with);
  if (!eat) return;
  Player& eater = *playerAt(game->turn());
  Player& victim = *playerAt(eat->victim);
  // The victim cannot go below zero: at 3 bets of 100 with 200 chips left he pays 200. The eater
  // is credited with what `eatGain` makes of the price, while `changedMoney` reports the price
  // itself.
  const Money price = std::min(victim.account.chip, eat->bets * setup.bet);
  victim.account.chip -= price;
  eater.account.chip += PhomUtil::eatGain(price);

  ParamObject params;
  params.Put("eatenSlotId", eater.id).Put("beEatenSlotId", victim.id);
  params.Put("oldRoundStarterId", sessionIdAt(eat->oldStarter)).Put("NewRoundStarterId", sessionIdAt(game->starter()));
  params.Put("beEatenCardId", eat->card).Put("beMovedCardId", eat->moved).Put("changedMoney", price);
  params.Put("EatenSlotNewMoney", eater.account.chip).Put("BeEatenSlotNewMoney", victim.account.chip);
  params.Put("laidOffRound", static_cast<int>(game->current().eaten.size())).Put("GameRound", game->round());
  tell("MeldCardsOK", params, game->turn());
  eater.pushBalance();
  victim.pushBalance();
  awaitNextStep();
}

void PhomTable::layDown(const Cards& selection) {
  if (!game->layDown(selection)) return;
  const LaidDownRows rows = game->current().rows();
  ParamObject params;
  params.Put("LaidDownSlotId", sessionIdAt(game->turn())).Put("RecommendedSentCards", "");
  params.Put("UpperLaidDownCards", listOf(rows.upper)).Put("LowerLaidDownCards", listOf(rows.lower));
  // The cards worth sending would betray the hand, so the others see an empty list.
  tell("LayDownOK", params, game->turn(), ParamObject().Put("RecommendedSentCards", listOf(game->recommendedSends())));
  awaitNextStep();
}

void PhomTable::sendCards(const Cards& selection) {
  const auto sent = game->send(selection);
  if (!sent) return;
  QStringList groups;
  for (const auto& [seat, cards] : *sent) {
    const LaidDownRows rows = game->hands().at(seat).rows();
    // Each group holds the receiving player's id, the sent cards that are not in his lower row,
    // those not in his upper row, and then both full rows. Semicolons part the fields and colons
    // the groups.
    groups << QStringList{QString::number(sessionIdAt(seat)), listOf(without(cards, rows.lower)),
                          listOf(without(cards, rows.upper)), listOf(rows.upper), listOf(rows.lower)}
                  .join(';');
  }
  tell("SendCardsOK", ParamObject().Put("SentSlotId", sessionIdAt(game->turn())).Put("SentGroups", groups.join(':')),
       game->turn());
  awaitNextStep();
}

void PhomTable::discard(CardId card) {
  // Kept from before the discard, since afterwards `turn()` may name the next player, and the
  // message must carry the hand of the one who discarded.
  const int mover = game->turn();
  if (game->step() != Step::Discard) return;
  // Only a wrong card at the right step is answered with a refusal; a discard at another step is
  // ignored.
  if (!game->discard(card)) return send(*playerAt(mover), "DiscardNG");
  tell("DiscardOK", ParamObject().Put("DiscardSlotId", sessionIdAt(mover)).Put("DiscardedCardId", card), mover);
  // A finished game needs only its closing timer; otherwise the next player gets a fresh deadline.
  game->step() == Step::Over ? awaitNextStep() : beginTurn();
}

void PhomTable::changeCombo(Command& command) {
  // The reply is sent in either case, with an empty combination on refusal. It goes to the asker
  // alone, as the arrangement shows his hand.
  const bool changed = game && seatOf(command.player) == game->turn() &&
                       game->changeCombo(command.params.GetIntArray("SelectedCardIds"));
  command.reply(ParamObject()
                    .Put("CanChangeCombo", changed)
                    .Put("Combination", changed ? toText(game->current().arranged()) : QString()));
}

// The clock and the bots.

void PhomTable::beginTurn() {
  // Fixed for the whole turn: `round()` counts the current player's discards, while `onMove` needs
  // the number the client was told.
  turnRound = game->round();
  ParamObject params;
  params.Put("Round", turnRound).Put("StartTurnSlotId", sessionIdAt(game->turn()));
  params.Put("PreviousSlotId", sessionIdAt(game->previous())).Put("RecommendedEatenCardIds", "");
  tell("StartTurnOK", params, game->turn(),
       ParamObject().Put("RecommendedEatenCardIds", listOf(game->recommendedEat())));
  startClock(kTurnStartTime);
}

void PhomTable::startClock(Seconds extra) {
  deadline.cancel();
  // The extra time is added to the turn: 20.5 seconds normally and 22 after the deal. Moves within
  // a turn do not renew the deadline, because they call `awaitNextStep` and not this.
  deadline = after(extra + kTurnTime, [this] { timeOut(); });
  awaitNextStep(extra);
}

void PhomTable::awaitNextStep(Seconds extra) {
  // The step planned earlier is void once a move has been made; left running, it would play a
  // second time. For a human nothing new is planned, and only the deadline presses him.
  nextStep.cancel();
  if (game->step() == Step::Over)
    nextStep = after(extra + kLastMoveTime, [this] { finish(); });
  else if (playerAt(game->turn())->isBot())
    nextStep = after(extra + chance.between(kQuickestBot, kSlowestBot), [this] { playStep(true); });
}

// Melds all it can and discards its highest loose card, one without a partner first.
void PhomTable::playStep(bool mayEat) {
  const Combination hand = game->current().arranged();
  switch (game->step()) {
    // On a timeout the player draws, so that no eating is done in his name.
    case Step::Take: return mayEat && !game->recommendedEat().empty() ? eat(game->recommendedEat()) : draw();
    // The whole hand is offered here and for sending, and the referee picks out what can be used.
    case Step::LayDown: return layDown(hand.All);
    case Step::Send: return sendCards(hand.All);
    case Step::Discard: {
      // Waiting cards come before trash, each part ascending by face, so `back()` is the highest
      // trash card, or the highest waiting one if there is no trash. With 7 and 8 waiting and a 3
      // as trash the 3 goes, but in the last round the 8 does, since only points matter then.
      const Cards loose = looseCards(hand);
      return discard(game->round() == PhomUtil::kLastRound ? std::ranges::max(loose, {}, faceOf) : loose.back());
    }
    case Step::Over: return;
  }
}

void PhomTable::timeOut() {
  // Plays out all remaining steps at once, from the draw to the discard, and stops as soon as the
  // turn moves on or the game ends.
  for (const int late = game->turn(); game->turn() == late && game->step() != Step::Over;) playStep(false);
}

// The result.

void PhomTable::finish(int exitedId) {
  const std::vector<PhomGame::Outcome> outcomes = game->outcomes();
  Player& winner = *playerAt(outcomes.front().seat);
  // Taking the forfeits also sets them to zero, so that they are not paid again in the next game.
  Money winnings = std::exchange(forfeits, 0);
  winner.account.chip += winnings;
  for (const auto& [seat, status, betsOwed] : outcomes) {
    // What was really paid is used on both sides, so the loser's change and the winner's gain
    // match. Forfeits of 400 and payments of 100 and 200 show as +700 for the winner.
    const Money paid = pay(playerAt(seat)->account, winner.account, betsOwed * setup.bet);
    results[seat] = {status, -paid};
    winnings += paid;
  }
  // Replaces the winner's own entry from the loop. All results must be in place before the
  // broadcast, since `seatRecord` reveals hands and changes from them.
  results[seatOf(winner)] = {outcomes.front().status, winnings, true};
  lastWinnerId = winner.id;
  broadcast("PlayerEndGameOK",
            ParamObject().Put("Slots", seatList()).Put("StartSlotId", lastWinnerId).Put("ExitedPlayerId", exitedId));
  for (const Player* player : seated()) player->pushBalance();
  clearSeats(PhomUtil::isRummyStatus(outcomes.front().status) ? kRummyResultTime : kResultTime);
}

// A watcher's client can only leave, so it is not dealt in. And a client frees a seat only on a notice, not on "46".
void PhomTable::clearSeats(Seconds resultTime) {
  std::vector<Player*> before = seated();
  std::vector<Player*> watchers;
  // Watchers have to be picked out before the reset, because `isWatching` is false for everyone
  // without a game.
  std::ranges::copy_if(before, std::back_inserter(watchers), [this](Player* player) { return isWatching(*player); });
  // From here on `playerLeftRound` returns at once, so nobody who goes now forfeits anything.
  game.reset();
  results.clear();
  endRound(resultTime);
  for (const Player* player : before)
    if (hasHumans() && !has(*player)) announceDeparture(*player);
  for (Player* watcher : watchers) {
    if (!has(*watcher)) continue;
    send(*watcher, "110", ParamObject().Put("chip", watcher->account.chip));
    leave(*watcher);
  }
}

}  // namespace veska::standin
