// What the tables of Xì tố and Liêng share: the ante, turns with their clock and bots, and the payout.
// A game deals, and says what follows each betting round.
#pragma once

#include "core/cards/Cards.h"
#include "standin/rooms/common/CardTable.h"
#include "standin/rooms/xito/StudPot.h"

namespace veska::standin {

class StudTable : public CardTable {
 protected:
  // Outlives the seat: a leaver's stake stays in the pot.
  struct Participant {
    int sessionId = XTConst::kNobody;
    Account* account = nullptr;
    Cards cards;  // the whole hand, also what is still to be dealt
  };

  StudTable(StandIn& server, TableSetup setup, StudPot::Game game, int handSize);

  // The ante is in the pot.
  virtual void startHand() = 0;
  // A betting round is over, with two contenders or more.
  virtual void afterBetting() = 0;
  virtual HandStrength strengthOf(const Cards& cards) const = 0;
  // What a bot makes of the cards it has seen, from 0 to 1.
  virtual double confidenceOf(int seat) const = 0;
  virtual void describeShowdown(ParamObject&) const {}

  // Sends "8" with each player's first cards. Returns how long a client takes to deal them.
  Seconds announceHand(int cardsEach, ParamObject params = {});
  // Starts the clock of the seat in turn, or moves on when there is none, after a client's `animation`.
  void awaitMove(Seconds animation = 0);
  void finishHand();
  Seconds botPause();

  int sessionIdAt(int seat) const;
  // One entry for each contender, in seat order.
  QString listContenders(const std::function<QString(const Participant&)>& entry, QChar separator = '#') const;
  QString contenderIds() const;

  // A client's ring and pick bar run a second longer than the time it names.
  static constexpr Seconds kTimeLimit = XTConst::TIME_COUNT_DOWN + 1;

  std::optional<StudPot> pot;               // only during a hand
  std::map<int, Participant> participants;  // by seat
  int lastWinnerId = XTConst::kNobody;

 private:
  QString seatRecord(const Player& player) const override;
  void startRound() final;
  void playerLeftRound(int seat, Player& player) final;

  void request(Command& command, XTAction action);
  void move(XTAction action);
  QString payOut();

  const StudPot::Game game;
  const int handSize;
  Timer nextStep;
};

}  // namespace veska::standin
