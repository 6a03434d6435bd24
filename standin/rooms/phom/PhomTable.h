// A table of Phỏm: it gives the referee a clock, bots, accounts and the wire.
#pragma once

#include "standin/rooms/common/CardTable.h"
#include "standin/rooms/phom/PhomGame.h"

namespace veska::standin {

class PhomTable : public CardTable {
 public:
  static constexpr int kGameId = 4;

  PhomTable(StandIn& server, TableSetup setup);

  bool admitsWatchers() const override { return game.has_value(); }

 private:
  struct Result {
    PhomStatus status = PhomStatus::None;
    Money change = 0;
    bool won = false;
  };

  void startRound() override;
  void playerLeftRound(int seat, Player& player) override;
  QString seatRecord(const Player& player) const override;
  ParamObject roomInfo() const override;
  void announceArrival(const Player& player) override;
  void announceDeparture(const Player& player) override;

  // Handles a command that only the player in turn may send, in the round that it names.
  void onMove(const QString& name, std::function<void(const ParamObject&)> move);
  void draw();
  void eat(const Cards& with);
  void layDown(const Cards& selection);
  void sendCards(const Cards& selection);
  void discard(CardId card);
  void changeCombo(Command& command);
  // To everyone, with the hand and the `secret` keys for the mover alone.
  void tell(const QString& name, ParamObject params, int mover, const ParamObject& secret = {});

  void beginTurn();
  void startClock(Seconds extra);
  void awaitNextStep(Seconds extra = 0);
  void playStep(bool mayEat);
  void timeOut();
  void finish(int exitedId = PhomGame::kNobody);
  void clearSeats(Seconds resultTime);

  bool isWatching(const Player& player) const { return game && !game->hands().contains(seatOf(player)); }
  int starterSeat() const;
  int sessionIdAt(int seat) const;

  std::optional<PhomGame> game;
  std::map<int, Result> results;  // by seat, while they are being announced
  int turnRound = 1;
  Money forfeits = 0;  // of those who left, for the winner
  int lastWinnerId = PhomGame::kNobody;
  Timer deadline;
  Timer nextStep;
};

}  // namespace veska::standin
