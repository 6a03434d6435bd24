// A room in which everyone bets on one throw of three dice, round after round. The rounds run while
// someone is in the room or has a stake on its table.
#pragma once

#include <set>

#include "minigames/common/TXUtil.h"
#include "standin/StandIn.h"

namespace veska::standin {

class DiceRoom : public Room {
 public:
  // Takes the player in and starts the rounds. The room's "7" is for whoever seats the player.
  void seat(Player& player);

 protected:
  // A test chooses the next throw with controls.fix(name, {1, 3, 5}).
  DiceRoom(StandIn& server, const QString& name, const QString& joinCommand, int breakTime);

  // Nothing for a bet that the table lacks.
  virtual std::optional<int> typeOfBet(const ParamObject& bet) const = 0;
  virtual QString codeOf(int type) const = 0;
  // How many times its stake a bet is paid, the stake included.
  virtual int timesPaid(int type, const Dice& dice) const = 0;
  // Once a second while the clients take bets.
  virtual void onBettingSecond() {}

  void placeBet(Account& account, int type, Money stake);
  BetList allStakes() const;
  QString stakesText(const BetList& list) const;

  StandIn& server;

 private:
  void enter(Command& command);
  void describe(Command& command);
  void bet(Command& command);
  void tick();
  void endRound();
  Dice throwDice();
  QString settle(Account& account, const BetList& bets, const Dice& dice) const;

  const int breakTime;
  Timer nextTick;
  int secondsToThrow = 0;
  OrderedMap<Account*, BetList> stakes;
  // Who came in the last second of this round. Their clients ignore its result.
  std::set<const Account*> latecomers;
};

}  // namespace veska::standin
