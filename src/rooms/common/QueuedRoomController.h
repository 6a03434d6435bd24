// A card room that keeps whatever precedes the room information and plays arrivals, departures and
// kicks through its queue, as Tiến lên and Ba cây do. It also counts down to the next game.
#pragma once

#include "rooms/common/CardRoomController.h"

namespace veska {

class QueuedRoomController : public CardRoomController {
 protected:
  // The warning is shown to a player who leaves during a game.
  QueuedRoomController(Node root, QString exitWarning);

  virtual void SetGameRoomInfo(const GamePacket& packet);
  // Where a player who cannot pay goes after reading so.
  virtual void leaveTable() { requestRoomList(); }
  // Stops the countdown to the next game, if one runs, and hides it.
  void hideCountDown();
  // Lets the queue go on once the seats are known: whatever came before the room information waits for it, or a
  // player who joined would be seated by a guess of where the own seat is.
  void playNext() {
    if (seated) queue.HandleNextWork();
  }

  bool isStarting = false;           // a game is running for the player
  bool isAnimationStarting = false;  // Tiến lên's result is on show; the countdown waits for it
  Seconds countDownDelay = 0;        // between the server's notice and the first number
  // Whether each countdown first takes away the notice that an earlier one, run out, left on show.
  bool countDownHidesNotice = false;

 private:
  void OnSFSResponse(const GamePacket& packet) override;
  void ExitGame() override;
  void NoticePlayerJoinRoom(const GamePacket& packet);
  void HandleUserExit(const GamePacket& packet);
  void handleOwnExit();
  void KickUser(const GamePacket& packet);
  void showHost(const GamePacket& packet);
  Task CountDownAtStartGame(int secondsUntilStart);
  Task CountDownTimeToStartGame(int timeDelay);

  const QString exitWarning;
  bool seated = false;  // the room information has placed the players
  Node statusTextObject = part("status");
  Label countDownText = part("countdown");
  TaskHandle countDown;
};

}  // namespace veska
