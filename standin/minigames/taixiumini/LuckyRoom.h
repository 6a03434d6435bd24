// The room of a quick dice game. Its rounds run for as long as someone is in it. The house fills the
// lighter side, so no stake is ever returned, and a winning stake is paid twice over.
// A test fixes a throw with controls.fix("luckyDice", {1, 2, 3}).
#pragma once

#include <array>

#include "standin/StandIn.h"

namespace veska::standin {

class LuckyRoom : public Room {
 public:
  static constexpr int kBettingTime = 30;
  static constexpr int kWaitingTime = 16;

  // The name also names the room's section of the world and of each account.
  LuckyRoom(StandIn& server, const QString& name);

  void enter(Player& player);
  void sendState(const Player& player) const;
  // Whether the last throw's stakes are still to be paid, and when they are.
  bool owesPayment() const { return settlement.pending(); }
  Seconds paysAt() const { return settlementAt; }

 protected:
  // The currency that is staked here.
  virtual Money& purse(Account& account) { return account.chip; }
  // Runs once a bettor has been paid. What it returns is appended to the settlement text.
  virtual QString afterPayment(Account&, Money /*staked*/, Money /*won*/) { return {}; }
  // Stakes are refused, as before a round, while this is false.
  virtual bool takesStakes() const { return true; }

  StandIn& server;

 private:
  enum Side { Tai, Xiu };
  enum class Phase { Idle, Betting, Waiting };
  using Pair = std::array<Money, 2>;  // by Side

  void seedRecords();
  void beginPhase(Phase next, int length, Callback<> then);
  void beginBetting();
  void addBotStakes();
  void bet(Command& command);
  void roll();
  void settle(Side winner, const QString& dice);
  void record(Account& account, Side side, Money stake, Money gain, const QString& dice);

  void sendTotals() const;
  void sendHistory(Command& command);
  void sendTop(Command& command);
  ParamObject clock() const;
  QString trend(int length) const;
  Json& records() const { return server.world.section(name); }

  Timer settlement;
  Seconds settlementAt = 0;
  Phase phase = Phase::Idle;
  Seconds phaseEnds = 0;
  Pair totals{};
  Pair bettors{};
  std::map<QString, Pair> stakes;  // by account id
};

}  // namespace veska::standin
