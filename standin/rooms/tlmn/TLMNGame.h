// The referee of one game of Tiến lên, from the dealt hands to the settlement. It knows no clock and no network:
// each move returns what it caused, and a move that is not allowed causes nothing.
#pragma once

#include <map>

#include "standin/rooms/tlmn/TLMNEvents.h"
#include "standin/rooms/tlmn/TLMNStakes.h"

namespace veska::standin {

class TLMNGame {
 public:
  struct Entrant {
    Cards hand;
    Money chips = 0;
  };

  // Two to four entrants by seat. The last game's winner opens; without one it is a first game, which the lowest
  // card opens.
  TLMNGame(TLMNStakes stakes, const std::map<int, Entrant>& entrants, int lastWinner = tlmn::kNobody);

  tlmn::Events play(int seat, Cards cards);
  tlmn::Events pass(int seat);
  tlmn::Events leave(int seat);
  // Ends what is being waited for: passes or opens for the seat in turn, closes the wait for four pairs, or pays an
  // instant win.
  tlmn::Events timeOut();
  // For a balance that changed away from the table.
  void setChips(int seat, Money chips) { players.at(seat).chips = chips; }

  // Nobody's while an instant win is shown, during the wait for four pairs and after the end.
  tlmn::Turn turn() const { return current; }
  bool isOver() const { return over; }
  bool isWonOnTheDeal() const { return instantWin.has_value(); }
  // Whether the next play must hold its player's lowest card.
  bool isFirstPlay() const { return firstPlay; }
  const Cards& table() const { return tableCards; }
  const Cards& hand(int seat) const { return players.at(seat).hand; }
  // The seats that are still trying to shed their cards.
  std::vector<int> contenders() const;
  // The four pairs that the seat could play right now, in turn or not; empty when it has no such chance.
  Cards chanceOf(int seat) const;

 private:
  struct Player {
    Cards hand;
    Money chips = 0;
    int rank = 0;  // 0 while still contending
    bool hasPlayed = false;
    bool hasPassed = false;
    bool hasChance = false;
    bool isFrozen = false;
    bool hasLeft = false;
    Money settled = 0;
  };

  bool isContending(int seat) const { return !over && players.contains(seat) && players.at(seat).rank == 0; }
  bool allows(int seat, const Cards& cards) const;
  int nextAfter(int seat, bool skipPassed) const;
  void moveTurnOn(int from);
  void openRound(int seat);
  void announce(tlmn::Event move, tlmn::Events& events);

  std::optional<tlmn::Chop> chargeChop(int chopper, const Cards& cards);
  tlmn::Events finish(int seat);
  bool isDecided() const;
  int bestFreeRank() const;
  int worstFreeRank() const;
  int seatOfRank(int rank) const;

  tlmn::Ended end();
  void settle();
  Money penaltyOf(const Player& player) const;
  Money take(int seat, Money amount);
  void transfer(int from, int to, Money amount);

  TLMNStakes stakes;
  std::map<int, Player> players;
  std::optional<TLMNInstantWin> instantWin;
  tlmn::Turn current;
  bool firstPlay = false;
  bool over = false;

  Cards tableCards;  // empty at the start of a round
  int tableOwner = tlmn::kNobody;
  Money choppedSoFar = 0;    // the price of everything beneath the table's cards in a chain of chops
  tlmn::Payment lastVictim;  // who paid for that, and how much
  Money forfeits = 0;
  bool endedByLeaving = false;
};

}  // namespace veska::standin
