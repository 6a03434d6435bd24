// What the tables of all card games share: seats and the host, arrivals and departures, invitations, kicks,
// the countdown, dealing and paying. A game adds its round.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "standin/StandIn.h"

namespace veska::standin {

struct TableSetup {
  int number = 0;  // also the room's id
  int gameId = 0;
  int level = 1;  // 2 for a table of two
  int seats = 0;
  Money bet = 0;
  Money required = 0;  // to sit down, and to stay
  QString password;
  int fillTo = 2;           // bots sit down, one by one, until there are this many players
  bool alwaysBusy = false;  // a table of bots that only shows in the list as playing
  Callback<> onDeserted;    // the last human has left
};

class CardTable : public Room {
 public:
  CardTable(StandIn& server, TableSetup setup);

  const TableSetup setup;

  bool isPlaying() const { return phase == Phase::Playing || setup.alwaysBusy; }
  // Whether someone who asks for this table by its number may sit and watch the running round.
  virtual bool admitsWatchers() const { return false; }
  bool isFull() const { return std::ssize(players()) >= setup.seats; }
  // Whoever has sat longest. A table is never empty while it is open.
  Player& host() const { return *players().front(); }

  // Null for a free seat.
  Player* playerAt(int seat) const { return seats.at(seat); }
  // -1 for someone who is not seated.
  int seatOf(const Player& player) const;
  // In seat order. Only a watcher sits down during a round.
  std::vector<Player*> seated() const;

  // Takes the first free seat; the table must have one.
  void sit(Player& player);
  // Sends the bots away and ends every timer.
  void close();

 protected:
  // The countdown is over, with two players or more: deal.
  virtual void startRound() = 0;
  // A player left during the round and the seat is free already. Settle what the leaver owes at once: when it was
  // the last human, the table closes right after this call.
  virtual void playerLeftRound(int seat, Player& player) = 0;

  // One player in the room information: seatFields joined by '#'.
  virtual QString seatRecord(const Player& player) const;
  // The three shared messages, for a game that words them differently: the reply "10", then "6" and "110".
  virtual ParamObject roomInfo() const;
  virtual void announceArrival(const Player& player);
  virtual void announceDeparture(const Player& player);

  // Session id, account id, name, chips, avatar, VIP points, level, border, a spare field, clan logo.
  QStringList seatFields(const Player& player) const;
  // Every seat's record joined by '$', a free seat being empty.
  QString seatList() const;
  // Answers with the room information, after which the asker is ready to play. It handles "10".
  void sendRoomInfo(Command& command);

  struct Deal {
    std::vector<std::vector<int>> hands;  // by seat; empty for a free one
    std::vector<int> stock;               // the rest of the deck, top card first
  };
  // From a shuffled deck, or as a test has fixed it.
  Deal deal(int cardsEach);

  // Moves chips between two accounts, no more than the loser has. Returns how many moved.
  static Money pay(Account& loser, Account& winner, Money amount);

  // A timer that ends with the round at the latest.
  Timer after(Seconds delay, std::function<void()> action);
  // Call it once the result is sent. It puts out those who can no longer pay ("46"), and the next countdown begins
  // when the clients have shown the result.
  void endRound(Seconds resultDisplay);

  StandIn& server;
  Chance& chance = server.chance;

 private:
  enum class Phase { Waiting, Playing, ShowingResult };

  void onLeft(Player& player) final;
  void carryOn();
  bool canStart() const;
  void begin();
  void startEarly(Command& command);
  void removeThoseWhoCannotPay();

  void listInvitable(Command& command);
  void invite(Command& command);
  void kick(Command& command);
  void seatBot(Player* bot);

  std::vector<Player*> seats;
  std::set<int> loading;  // humans who have not asked for the room information yet
  Phase phase = Phase::Waiting;
  std::optional<Owner> round;
  Timer countdown;
  Timer nextBot;
};

// A bot that sits at no table; null when all are busy.
Player* pickIdleBot(StandIn& server);

}  // namespace veska::standin
