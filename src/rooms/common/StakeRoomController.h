// A card room of Xì tố, Liêng or Mậu binh. It drops what precedes the room information, knows who is
// in the hand, keeps departures, removals and a room information's word on the hand back while a result
// is on show, counts down to the next hand and pings the server.
//
// Its scene holds a StakeStatus. A room calls beginHand() at the start and showResult() at the end.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "core/ui/CountDownManager.h"
#include "rooms/common/CardRoomController.h"

namespace veska {

class StakeRoomController : public CardRoomController {
 protected:
  enum class TableState { Waiting, Started, Result };

  // What differs from room to room.
  struct Manner {
    QString exitWarning;  // for a player who leaves during the hand
    QString cannotPay;    // for one who is put out for lack of chips
    QString waiting;      // the state line between hands
    QString playing;      // and for one who comes in during a hand
    bool doorSounds = true;
  };

  StakeRoomController(Node root, Manner manner);

  void onStart() override;
  // Clears the table when a result has been shown or is cut short. Those who left meanwhile still have their seats.
  virtual void OnFinishResult() = 0;
  // An opponent's seat has just been freed.
  virtual void onSeatFreed(BasePlayerView&) {}

  // Cuts a running result short and hides the countdown and the state line. Nobody is ready yet.
  void beginHand();
  // Runs the display as the Result state, then ends that state and lets the queue go on.
  void showResult(Task display);
  // Does nothing outside the Result state.
  void finishResult();
  void ShowTableState(const QString& text);

  // False for a seat whose player has left but is still on show.
  bool isJoined(const BasePlayerView& seat) const { return seat.isTaken() && !leavers.contains(seat.ClientPos); }
  // Whether the seat holds cards in the running hand.
  bool isReady(const BasePlayerView& seat) const { return ready.contains(seat.ClientPos); }
  void setReady(const BasePlayerView& seat, bool holdsCards);

  TableState State = TableState::Waiting;
  Money CASH_IN = 1000;  // the table's bet

 private:
  void OnSFSResponse(const GamePacket& packet) override;
  void ExitGame() override;
  void SetGameRoomInfo(const GamePacket& packet);
  void showHandInInformation();
  void NoticePlayerJoinRoom(const GamePacket& packet);
  void HandleUserExit(const GamePacket& packet);
  void CountDownAtStartGame(const GamePacket& packet);
  void noteKicks(const GamePacket& packet);
  void applyKicks();
  void unseat(BasePlayerView& seat);
  void showHost(const GamePacket& packet);
  void playDoorSound(const char* sound) const;
  bool hasOpponents() const;
  Task playResult(Task display);
  Task keepPinging();

  const Manner manner;
  Label txtState = part("tableState");
  Label txtCountDown = part("countdown");
  CountDownManager& CountDown = attachTo<CountDownManager>(root, txtCountDown);

  bool IsGettedGameRoomInfo = false;
  std::set<int> ready;    // seat positions
  std::set<int> leavers;  // seat positions
  std::set<int> kicked;   // server user ids
  // Who the last room information said holds cards, until the table shows it.
  std::optional<std::vector<int>> handInInformation;
  TaskHandle result;
};

}  // namespace veska
