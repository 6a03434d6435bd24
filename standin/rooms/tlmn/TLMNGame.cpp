/*
 * Referees one game and reports every change as a list of events. `play`, `pass`, `leave` and
 * `timeOut` each check the request, update the players and the table, let `moveTurnOn` choose who
 * is next, and only then build the events, which quote the new turn. `current.seat` is `kNobody`
 * when the game is decided, and also while a passed round waits for someone who may still chop. An
 * empty list means that nothing changed.
 */
#include "standin/rooms/tlmn/TLMNGame.h"

#include "rooms/tlmn/TLMNUtilities.h"
#include "standin/rooms/tlmn/TLMNHands.h"

namespace veska::standin {

using namespace tlmn;
using namespace TLMNUtilities;

TLMNGame::TLMNGame(TLMNStakes stakes, const std::map<int, Entrant>& entrants, int lastWinner)
    : stakes(stakes), firstPlay(!entrants.contains(lastWinner)) {
  int luckiest = kNobody;
  for (const auto& [seat, entrant] : entrants) {
    Player& player = players[seat] = {.hand = entrant.hand, .chips = entrant.chips};
    SortCardsList(player.hand);
    // An empty optional is less than any win, so the first win found is taken; of equal wins the
    // lower seat keeps it.
    if (const auto win = instantWinOf(player.hand, firstPlay); win > instantWin) {
      instantWin = win;
      luckiest = seat;
    }
  }

  if (instantWin) {
    // No round is opened after an instant win. The next `timeOut` or `leave` ends the game.
    players[luckiest].rank = 1;
  } else if (firstPlay) {
    // Hands are already sorted, so comparing their first cards finds the holder of the lowest card
    // of all.
    openRound(std::ranges::min(contenders(), isLower, [this](int seat) { return hand(seat).front(); }));
  } else {
    openRound(lastWinner);
  }
}

Events TLMNGame::play(int seat, Cards cards) {
  if (!allows(seat, cards)) return {};
  SortCardsList(cards);

  // The chop is charged while the table still shows the play being beaten and its owner.
  const std::optional<Chop> chop = chargeChop(seat, cards);
  Player& player = players[seat];
  player.hand = without(player.hand, cards);
  player.hasPlayed = true;
  // Someone who had passed and then chops is back in the round.
  player.hasPassed = false;
  // Playing the four pairs uses the chance up, which a client sees for itself.
  if (IsFourPairSequence(cards)) player.hasChance = false;
  tableCards = cards;
  tableOwner = seat;
  firstPlay = false;
  // Ranks are given before the turn moves, because going out and freezing others changes who can
  // be next. Their events are kept back to follow the play itself.
  const Events ranks = player.hand.empty() ? finish(seat) : Events();

  // A play out of turn leaves the turn where it is.
  if (isDecided() || current.seat == seat || !isContending(current.seat)) moveTurnOn(seat);

  Events events;
  announce(Played{seat, cards, current, chop}, events);
  events.insert(events.end(), ranks.begin(), ranks.end());
  if (isDecided()) events.push_back(end());
  return events;
}

Events TLMNGame::pass(int seat) {
  // The leader of a new round has nothing to beat and must play.
  if (!isContending(seat) || seat != current.seat || current.isNewRound) return {};
  players[seat].hasPassed = true;
  moveTurnOn(seat);

  Events events;
  announce(Passed{seat, current}, events);
  return events;
}

Events TLMNGame::leave(int seat) {
  if (over || !players.contains(seat) || players[seat].hasLeft) return {};
  if (instantWin) return {end()};

  Events events;
  Player& player = players[seat];
  // Read before `hasLeft` is set. A player who already has a rank keeps it when he leaves.
  const bool wasContending = isContending(seat);
  player.hasLeft = true;
  if (wasContending) player.rank = worstFreeRank();
  // Whoever has gone out owes nothing, but a frozen player still holds cards and pays for them.
  if (!player.hand.empty()) {
    const Money paid = take(seat, penaltyOf(player));
    forfeits += paid;
    events.push_back(Forfeited{{seat, -paid}});
  }

  endedByLeaving = isDecided();
  if (seat == current.seat || endedByLeaving) {
    // While the round waits for a chop nobody is in turn, so the pass is told in the name of the
    // one who left.
    const int interrupted = current.seat == kNobody ? seat : current.seat;
    // The lowest card may have gone with the player, so the next leader is free to open with any
    // play.
    firstPlay = false;
    moveTurnOn(seat);
    announce(Passed{interrupted, current}, events);
  }
  if (endedByLeaving) events.push_back(end());
  return events;
}

Events TLMNGame::timeOut() {
  if (over) return {};
  if (instantWin) return {end()};
  // The lowest card is a single that also meets the demand of the very first play.
  if (current.isNewRound) return play(current.seat, {hand(current.seat).front()});
  if (current.seat != kNobody) return pass(current.seat);

  // Nobody used the chance in time. The flags are dropped here without `ChanceClosed` events, and
  // `WaitEnded` alone reports the new turn.
  for (auto& [seat, player] : players) player.hasChance = false;
  openRound(isContending(tableOwner) ? tableOwner : nextAfter(tableOwner, false));
  return {WaitEnded{current}};
}

std::vector<int> TLMNGame::contenders() const {
  std::vector<int> seats;
  for (const auto& [seat, player] : players) {
    if (isContending(seat)) seats.push_back(seat);
  }
  return seats;
}

Cards TLMNGame::chanceOf(int seat) const {
  // Nobody gets a chance against his own play.
  if (!isContending(seat) || seat == tableOwner || isDecided()) return {};
  // From the highest suits down, since the top card decides against other four pairs.
  const Cards descending(hand(seat).rbegin(), hand(seat).rend());
  for (const Cards& sequence : GetAllPairSequence(descending, 4)) {
    if (beats(sequence, tableCards)) return sequence;
  }
  return {};
}

bool TLMNGame::allows(int seat, const Cards& cards) const {
  if (!isContending(seat) || validCards(cards) != cards || !without(cards, hand(seat)).empty()) return false;
  // Out of turn only four pairs in sequence are accepted, and only while the chance is open.
  if (seat != current.seat && !(players.at(seat).hasChance && IsFourPairSequence(cards))) return false;
  Cards selection = cards;
  return CheckSendAbility(hand(seat), tableCards, selection, current.isNewRound, firstPlay);
}

int TLMNGame::nextAfter(int seat, bool skipPassed) const {
  std::vector<int> seats = contenders();
  // The owner of the table is skipped too, so `kNobody` means that all the others have passed.
  if (skipPassed)
    std::erase_if(seats, [this](int other) { return other == tableOwner || players.at(other).hasPassed; });
  if (seats.empty()) return kNobody;
  // Seats come ascending from the map, as `upper_bound` needs. Among 0, 2 and 3 the seat after 2
  // is 3, and after 3 it wraps to 0. The given seat need not be contending any more.
  const auto later = std::ranges::upper_bound(seats, seat);
  return later == seats.end() ? seats.front() : *later;
}

void TLMNGame::moveTurnOn(int from) {
  current = {};
  if (isDecided()) return;
  // The leader left before playing, so the next player leads instead.
  if (tableCards.empty()) return openRound(nextAfter(from, false));

  current.seat = nextAfter(from, true);
  // Passed players count here as well. If one of them can chop, the seat stays `kNobody` and the
  // table stays up until he plays or `timeOut` ends the wait.
  const bool someoneMayChop = std::ranges::any_of(contenders(), [this](int seat) { return !chanceOf(seat).empty(); });
  if (current.seat != kNobody || someoneMayChop) return;
  // When the round's winner has gone out, the lead falls to the next player.
  openRound(isContending(tableOwner) ? tableOwner : nextAfter(tableOwner, false));
}

void TLMNGame::openRound(int seat) {
  for (auto& [other, player] : players) player.hasPassed = false;
  tableCards.clear();
  tableOwner = kNobody;
  current = {seat, true};
}

// A chance opens ahead of the move and closes after it: a client hides its pass button when a chance opens, and
// shows it again when the move hands it the turn.
void TLMNGame::announce(Event move, Events& events) {
  Events closed;
  for (auto& [seat, player] : players) {
    const bool hasChance = !chanceOf(seat).empty();
    // Stores the new state and compares it with the old, so that only a change makes an event.
    if (hasChance == std::exchange(player.hasChance, hasChance)) continue;
    if (hasChance) {
      events.push_back(ChanceOpened{seat});
    } else {
      closed.push_back(ChanceClosed{seat, current});
    }
  }
  events.push_back(std::move(move));
  events.insert(events.end(), closed.begin(), closed.end());
  if (current.seat == kNobody && !isDecided()) events.push_back(WaitBegan{});
}

Events TLMNGame::finish(int seat) {
  const int rank = players[seat].rank = bestFreeRank();
  Events events{Finished{seat, rank}};
  for (int other : contenders()) {
    // Whoever has not played a card when another goes out is frozen and ranked from the bottom: of
    // four players with two frozen, the lower seat gets rank 4 and the other 3.
    if (players[other].hasPlayed) continue;
    players[other].isFrozen = true;
    players[other].rank = worstFreeRank();
    events.push_back(Frozen{other});
  }
  return events;
}

bool TLMNGame::isDecided() const {
  // In the counting variant the first to go out ends the game; otherwise play continues until one
  // contender is left.
  return contenders().size() <= 1 || (stakes.variant == TLMNVariant::Counting && seatOfRank(1) != kNobody);
}

int TLMNGame::bestFreeRank() const {
  int rank = 1;
  while (seatOfRank(rank) != kNobody) ++rank;
  return rank;
}

int TLMNGame::worstFreeRank() const {
  // Counts down from the number of entrants, so the first to drop out is placed last and later
  // ones above him.
  int rank = static_cast<int>(players.size());
  while (seatOfRank(rank) != kNobody) --rank;
  return rank;
}

int TLMNGame::seatOfRank(int rank) const {
  const auto found = std::ranges::find(players, rank, [](const auto& entry) { return entry.second.rank; });
  return found == players.end() ? kNobody : found->first;
}

}  // namespace veska::standin
