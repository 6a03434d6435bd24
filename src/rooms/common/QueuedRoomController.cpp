/*
 * Runs the table's packets through a queue that stays shut until the room information has placed
 * the players. Arrivals, other players' exits and kicks take their turn in it, while the room
 * information and the countdown notice are handled at once. The player's own exit goes round the
 * queue. The countdown is a chain of two tasks: one waits until the table is free to show it, the
 * other counts the numbers down.
 */
#include "rooms/common/QueuedRoomController.h"

#include "core/net/SFS.h"
#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "core/ui/LoadingManager.h"
#include "core/ui/SoundManager.h"

namespace veska {

QueuedRoomController::QueuedRoomController(Node root, QString exitWarning)
    : CardRoomController(root), exitWarning(std::move(exitWarning)) {
  SoundManager::PlaySound(SoundManager::ENTER_ROOM);
  onClick("start", [this] { send(GamePacket(CommandKey::START_GAME)); });

  // The room information cannot wait its turn, because handling it is what first sets the queue
  // going.
  queue.atOnce(CommandKey::GET_GAME_ROOM_INFO, method(&QueuedRoomController::SetGameRoomInfo));
  queue.queued(CommandKey::NOTICE_JOIN_GAME_ROOM, method(&QueuedRoomController::NoticePlayerJoinRoom));
  queue.queued(CommandKey::USER_EXIT, method(&QueuedRoomController::HandleUserExit));
  queue.queued(CommandKey::KickUser, method(&QueuedRoomController::KickUser));
  queue.atOnce(CommandKey::CountDownAtStartGame, [this](const GamePacket& packet) {
    // The countdown is a task of its own, so the queue moves on without waiting for it to run out.
    start(CountDownAtStartGame(packet.GetInt(ParamKey::SecondsUntilStartGame)));
    playNext();
  });
}

void QueuedRoomController::OnSFSResponse(const GamePacket& packet) {
  // An exit that names the own session id leaves the table now, without waiting behind packets
  // still in the queue.
  const bool ownExit = packet.cmd == CommandKey::USER_EXIT && packet.GetInt(ParamKey::USER_ID) == myInfo().SFS_ID;
  ownExit ? handleOwnExit() : CardRoomController::OnSFSResponse(packet);
}

void QueuedRoomController::SetGameRoomInfo(const GamePacket& packet) {
  txtRoomId.setText("Bàn số: " + QString::number(packet.GetInt(ParamKey::ROOM_ID)));
  txtBet.setText("Mức cược: " + Utilities::GetStringMoneyByLong(packet.GetLong(ParamKey::BET_MONEY)));
  std::vector<std::optional<BaseUserInfo>> players;
  for (const QString& record : split(packet.GetString(ParamKey::USER_INFO), '$')) {
    // An unreadable record is kept as an empty entry, so the records after it keep their index in
    // the list.
    players.push_back(BaseUserInfo::parse(record));
  }
  placePlayers(players);
  showHost(packet);
  // From here on playNext() lets the queue advance; before this it does nothing.
  seated = true;
  queue.HandleNextWork();
}

void QueuedRoomController::showHost(const GamePacket& packet) {
  txtHost.setText("Chủ Phòng:" + packet.GetString(ParamKey::HOST_NAME));
}

void QueuedRoomController::NoticePlayerJoinRoom(const GamePacket& packet) {
  SoundManager::PlaySound(SoundManager::ENTER_ROOM);
  if (const auto user = BaseUserInfo::parse(packet.GetString(ParamKey::USER_INFO))) {
    placeOpponent(packet.GetInt(ParamKey::POSITION), *user);
  }
}

void QueuedRoomController::HandleUserExit(const GamePacket& packet) {
  SoundManager::PlaySound(SoundManager::EXIT_ROOM);
  if (BasePlayerView* seat = seatOf(packet.GetInt(ParamKey::USER_ID))) seat->HidePlayer();
  showHost(packet);
}

void QueuedRoomController::handleOwnExit() {
  SoundManager::PlaySound(SoundManager::EXIT_ROOM);
  returnFromTable();
}

void QueuedRoomController::KickUser(const GamePacket& packet) {
  for (const int id : packet.GetIntArray(ParamKey::USER_LIST)) {
    // The own player first gets to read the reason, and leaveTable runs from the alert. Others
    // lose their seat straight away.
    if (id == myInfo().SFS_ID) {
      popupAlert.Show("Bạn bị mời ra khỏi bàn vì không đủ tiền, vui lòng nạp thêm!",
                      {this, &QueuedRoomController::leaveTable});
    } else if (BasePlayerView* seat = seatOf(id)) {
      seat->HidePlayer();
    }
  }
}

void QueuedRoomController::ExitGame() {
  // Between games nothing is lost by leaving, so no question is asked and no USER_EXIT is sent
  // from here.
  if (!isStarting) return requestRoomList();
  confirmation().Ask(exitWarning, {this, [this] {
                                     send(GamePacket(CommandKey::USER_EXIT));
                                     LoadingManager::ENABLE(false);
                                   }});
}

void QueuedRoomController::hideCountDown() {
  countDown.stop();
  countDownText.setText({});
  statusTextObject.hide();
}

// The server's seconds run while the last result is still on show.
Task QueuedRoomController::CountDownAtStartGame(int secondsUntilStart) {
  // Time spent waiting below is taken off the server's figure. With 10 seconds announced, a delay
  // of 2 and 3 more until the result is gone, waited is 5 and the count starts at 10 - 5 - 1 = 4.
  const Seconds arrival = Clock::realNow();
  if (countDownDelay > 0) co_await seconds(countDownDelay);
  co_await until([this] { return !isAnimationStarting; });
  const int waited = static_cast<int>(Clock::realNow() - arrival);

  // An earlier countdown must stop first, or two tasks would write to the same label.
  if (countDown.running() || countDownHidesNotice) hideCountDown();
  // After a long wait the argument can be zero or negative; the loop then shows no number, though
  // the status line still appears.
  if (CountCurentPlayer() > 0) countDown = start(CountDownTimeToStartGame(std::max(secondsUntilStart, 0) - waited - 1));
}

Task QueuedRoomController::CountDownTimeToStartGame(int timeDelay) {
  // A game may have begun while the caller was waiting.
  if (isStarting) co_return;
  statusTextObject.show();
  for (; timeDelay > 0 && CountCurentPlayer() > 0; --timeDelay) {
    // The seconds go on while a result is on show, only unseen, so the number that reappears is
    // still right.
    countDownText.setText(isAnimationStarting ? QString() : QString::number(timeDelay));
    co_await seconds(1);
  }
  // Just the number goes; the status line stays until hideCountDown() takes it away.
  countDownText.setText({});
}

}  // namespace veska
