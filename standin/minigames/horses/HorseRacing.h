// The horse-racing room: six horses, and stakes on the pair that comes first. Its races run for as
// long as someone is in it. A test fixes a finishing order with controls.fix("horses", {5, 2, 1, 3, 4, 6}).
#pragma once

#include "standin/StandIn.h"

namespace veska::standin {

class HorseRacing : public Feature {
 public:
  static constexpr Seconds kBettingTime = 33;
  static constexpr Seconds kRaceTime = 25;

  explicit HorseRacing(StandIn& server);

 private:
  enum class Phase { Idle, Betting, Racing };
  struct Slot {
    int ratio = 0;  // a winning stake is paid this many times over
    Money total = 0;
  };
  using Stakes = std::map<QString, Money>;  // by slot

  void enter(Command& command);
  void describe(Command& command);
  void bet(Command& command);
  void sendHistory(Command& command);

  void beginBetting();
  void beginRace();
  void endRace();
  void pay(Account& account, const Stakes& own, const QString& winner);
  void remember(const QString& winner, int ratio);
  void drawBoard();
  std::vector<int> drawOrder();
  ParamObject boardAndWinners();
  std::int64_t millisecondsLeft() const;

  Room room{zone.newRoomId(), Room::Kind::Game, "horses"};
  Phase phase = Phase::Idle;
  Seconds phaseEnds = 0;
  std::map<QString, Slot> board;
  std::map<QString, Stakes> stakes;  // by account id
  std::vector<int> order;
};

}  // namespace veska::standin
