// The betting of one hand of Xì tố or Liêng: whose turn it is, what a move costs, and who gets what.
// It knows nothing of cards, clocks or the wire.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/Text.h"
#include "rooms/xito/ConstXT.h"

namespace veska::standin {

// Of two hands the greater wins.
using HandStrength = std::vector<int>;

class StudPot {
 public:
  enum class Game { XiTo, Lieng };
  struct Bet {
    XTAction code;  // Raise for a raise that came to no more than a call
    Money amount;
  };

  // Takes the table's bet from every seat's chips.
  StudPot(Game game, Money tableBet, const std::map<int, Money>& chips);

  // The turn goes to the first seat from this one on that has a decision to make.
  void beginRound(int firstSeat);
  // XTConst::kNobody between rounds.
  int turn() const { return inTurn; }

  // Moves of the seat in turn.
  // Only a round's first move may be a check: a client offers none after it.
  bool mayCheck() const { return !opened; }
  bool mayRaise() const { return game == Game::Lieng || stakes.at(inTurn).inRound == 0; }
  Money toCall() const { return level - stakes.at(inTurn).inRound; }
  void check();
  // The code is Raise to RaiseAll. `chips` is what the player has now, which caps the bet.
  Bet bet(XTAction code, Money chips);
  // Any seat may fold at any time.
  void fold(int seat);

  std::vector<int> contenders() const;
  Money paidBy(int seat) const { return stakes.at(seat).total; }
  Money total() const;
  // What each seat takes out. Nobody wins more from another than he put in himself.
  std::map<int, Money> share(const std::map<int, HandStrength>& hands) const;

 private:
  struct Stake {
    Money total = 0;
    Money inRound = 0;
    bool allIn = false;
    bool folded = false;
    bool moved = false;  // in this round

    bool canBet() const { return !folded && !allIn; }
  };

  Money costOf(XTAction code) const;
  void endMove();
  void findTurn(int fromSeat);

  const Game game;
  const Money tableBet;
  std::map<int, Stake> stakes;  // by seat
  Money level = 0;              // what staying in this round costs
  bool opened = false;
  int inTurn = XTConst::kNobody;
};

}  // namespace veska::standin
