// A table of Tiến lên miền Nam or đếm lá: it gives the referee a clock, bots, accounts and the wire.
#pragma once

#include "standin/rooms/common/CardTable.h"
#include "standin/rooms/tlmn/TLMNGame.h"

namespace veska::standin {

class TLMNTable : public CardTable {
 public:
  static constexpr int kRankedGameId = 5;
  static constexpr int kCountingGameId = 6;
  static constexpr int kCountingBetsRequired = 30;  // being frozen alone costs 26

  TLMNTable(StandIn& server, TableSetup setup);

 private:
  // Outlives the seat: someone who has gone out may leave before the result pays him.
  struct Participant {
    int sessionId = tlmn::kNobody;
    Account* account = nullptr;
  };

  void startRound() override;
  void playerLeftRound(int seat, Player& player) override;

  void play(Command& command);
  void pass(Command& command);
  // The referee, knowing the balances as they are now.
  TLMNGame& referee();
  void apply(const tlmn::Events& events);
  void awaitNextMove(Seconds extra = 0);
  int botToMove() const;
  void moveBot(int seat);
  void playOutUnwatched();

  void tell(const tlmn::Played& played);
  void tell(const tlmn::Passed& passed);
  void tell(const tlmn::ChanceOpened& opened);
  void tell(const tlmn::ChanceClosed& closed);
  void tell(const tlmn::WaitBegan&);
  void tell(const tlmn::WaitEnded& wait);
  void tell(const tlmn::Finished& finished);
  void tell(const tlmn::Frozen& frozen);
  void tell(const tlmn::Forfeited& forfeited);
  void tell(const tlmn::Ended& ended);

  int sessionIdAt(int seat) const;
  ParamObject paramsOf(tlmn::Turn turn) const;
  // Books a payment and returns it as the clients read it.
  QString book(tlmn::Payment payment);

  std::optional<TLMNGame> game;
  std::map<int, Participant> participants;  // by seat
  int lastWinnerId = tlmn::kNobody;
  Timer deadline;
  Timer botMove;
};

}  // namespace veska::standin
