// The timed event: its lobby, its dice room played for event chips, its ranking by points and its shop.
// Events follow one another: the first opens a little after the start, each runs for a while, and the
// next opens after a break. A pack makes the player a participant until the event after which it was
// bought ends; the dice room gives a point for every hundred chips staked and for every hundred won.
// A test brings the end forward with endIn().
#pragma once

#include "standin/minigames/taixiumini/LuckyRoom.h"

namespace veska::standin {

struct Sale;

class EventRoom : public Feature {
 public:
  static constexpr Seconds kFirstOpening = 45;
  static constexpr Seconds kLength = 20 * 60;
  static constexpr Seconds kBreak = 60;
  // The dice room takes no stakes in the last seconds.
  static constexpr Seconds kLastBets = 30;

  explicit EventRoom(StandIn& server);

  // Ends the running event that many seconds from now.
  void endIn(Seconds seconds);

 private:
  class DiceRoom : public LuckyRoom {
   public:
    explicit DiceRoom(EventRoom& event) : LuckyRoom(event.server, "eventtaixiu"), event(event) {}

   private:
    Money& purse(Account& account) override;
    QString afterPayment(Account& account, Money staked, Money won) override;
    bool takesStakes() const override { return event.isRunning && !event.lastBetsCalled; }

    EventRoom& event;
    Money nothing = 0;
  };

  void open();
  void callLastBets();
  void close();
  void schedule();

  void enter(Command& command);
  void tellInfo(Command& command);
  void tellTime(Command& command);
  void tellRanking(Command& command);
  void enterDiceRoom(Command& command);
  void credit(Sale& sale);

  Json& participants();
  Json* participant(const Account& account);
  void seedBots();

  Room lobby{zone.newRoomId(), Room::Kind::Lobby, "event"};
  DiceRoom dice{*this};
  bool isRunning = false;
  bool lastBetsCalled = false;
  Seconds changesAt = 0;  // the next opening or end
  Timer lastBets;
  Timer change;
};

}  // namespace veska::standin
