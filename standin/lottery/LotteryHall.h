// The lottery: its bets, draws and payouts, and the feed of results. So that there is always something
// to play, a "day" lasts minutes: it begins when someone enters and the last draw has been on show long enough.
//
// A test chooses the seconds of betting with controls.fix("lotteryTime", 30), and the first of the 27 numbers
// with controls.fix("lotteryDraw", {"12345", …}).
#pragma once

#include "lottery/LotteryRules.h"
#include "standin/StandIn.h"

namespace veska::standin {

class LotteryHall : public Feature {
 public:
  explicit LotteryHall(StandIn& server);

 private:
  enum class Phase { Idle, Betting, Drawn };

  void enter(Command& command);
  void tellWindow(Command& command);
  void bet(Command& command);
  int judgeBet(Command& command);
  void tellToday(Command& command);
  void tellTenDays(Command& command);
  void tellAppearances(Command& command);
  void tellAbsences(Command& command);
  void tellHotNumbers(Command& command);
  void serveFeed(WebCall& call);

  void beginDay();
  void draw();
  void pay(Account& account, const DataResultLottery& sheet);
  DataResultLottery drawSheet(const Json& fixed = Json::array());
  // The latest draws, newest first.
  std::vector<DataResultLottery> sheets();
  // Days are numbered by the draws held before them.
  int drawsHeld();
  int today() { return drawsHeld() - (phase == Phase::Drawn ? 1 : 0); }
  QString dateOf(int day) { return server.clock.dateTime().addDays(day - today()).toString("dd/MM/yyyy"); }

  Room room{zone.newRoomId(), Room::Kind::Game, "lottery"};
  Phase phase = Phase::Idle;
  Seconds phaseEndsAt = 0;
  std::map<QString, int> betsOnNumber;
};

}  // namespace veska::standin
