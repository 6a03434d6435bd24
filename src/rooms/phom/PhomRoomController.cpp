/*
 * Runs the Phỏm room around its games: entering, seating, watching, the countdown to the next game
 * and leaving. The constructor binds the handlers to the queue and onStart asks for the room's
 * state; until that reply is played, OnSFSResponse lets only a few commands through.
 * IsGettedGameRoomInfo opens that gate. IsGameStarted decides whether leaving needs a confirmation
 * and whether a departure may end the countdown. The player's own exit is handled at once instead
 * of waiting in the queue.
 */
#include "rooms/phom/PhomRoomController.h"

#include "core/net/SFS.h"
#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "core/ui/LoadingManager.h"
#include "core/ui/Scenes.h"
#include "core/ui/SoundManager.h"

namespace veska {
namespace {

constexpr Seconds kExitDisplay = 0.3;

// What a room that does not know its seats yet still listens to.
bool passesClosedGate(const QString& command) {
  return QStringList{CommandKey::GET_GAME_ROOM_INFO,   CommandKey::WatcherGetGameRoomInfoOK,
                     CommandKey::JOIN_GAME_LOBBY_ROOM, CommandKey::USER_EXIT,
                     CommandKey::KICK_USER_BY_HOST,    CommandKey::KICK_USER_ERROR}
      .contains(command);
}

void askForWaitingRoom() {
  LoadingManager::ENABLE(true);
  SFS::Instance().RequestJoinGameLobbyRoom(gameHelper().currentGid);
}

}  // namespace

void registerPhom() { registerScene<PhomRoomController>(GameScene::PhomScene); }

PhomRoomController::PhomRoomController(Node root) : CardRoomController(root) {
  SoundManager::PlaySound(SoundManager::ENTER_ROOM);
  bindMoves();
  routeGame();

  using Room = PhomRoomController;
  queue.queued(CommandKey::GET_GAME_ROOM_INFO, method(&Room::AnimatePlayerGetGameRoomInfoOK));
  queue.queued(CommandKey::WatcherGetGameRoomInfoOK, method(&Room::AnimateWatcherGetGameRoomInfoOK));
  queue.queued(CommandKey::NOTICE_JOIN_GAME_ROOM, method(&Room::AnimatePlayerNoticeJoinRoomOK));
  playInTurn(CommandKey::PlayerNoticeExit, &Room::AnimatePlayerNoticeExit);
  queue.queued(CommandKey::CountDownAtStartGame, method(&Room::CountDownAtStartGame));
  queue.queued(CommandKey::KickUser, method(&Room::KickUser));
  queue.delay(CommandKey::GET_PLAYERS_INVITE);
  queue.delay(CommandKey::JOIN_GAME_LOBBY_ROOM);
  queue.atOnce(CommandKey::USER_EXIT, method(&Room::RspExitGame));
  // Last, once the routes above are registered, so that no command is taken up before it has its
  // handler.
  queue.HandleNextWork();
}

// The routine takes its packet by value: it is a coroutine and may still run when the packet that
// the lambda refers to is gone.
void PhomRoomController::playInTurn(const QString& command, Task (PhomRoomController::*routine)(GamePacket)) {
  queue.holding(command, [this, routine](const GamePacket& packet) { playOut((this->*routine)(packet)); });
}

void PhomRoomController::onStart() { send(GamePacket(CommandKey::GetGameRoomInfo)); }

void PhomRoomController::OnSFSResponse(const GamePacket& packet) {
  // Dropped, not postponed: before the room's state is known, a game's reply has no seats to act
  // on.
  if (!IsGettedGameRoomInfo && !passesClosedGate(packet.cmd)) return;
  const bool isCountDown = packet.cmd == CommandKey::CountDownAtStartGame;
  // Stamped on arrival, since the packet may wait in the queue while the seconds it announces run
  // down.
  if (isCountDown) countDownArrival = Clock::realNow();
  CardRoomController::OnSFSResponse(packet);
  // The next game does not wait for the last one's result.
  if (isCountDown) queue.HandleNextWork();
}

// Seats

std::vector<PhomSlot*> PhomRoomController::GetAllActiveSlots() const {
  std::vector<PhomSlot*> active;
  std::ranges::copy_if(allSlots, std::back_inserter(active), &PhomSlot::IsActive);
  return active;
}

void PhomRoomController::AnimateMarkRoundStarter(int sfsId) {
  // Every seat is told, so the old mark goes as the new one comes; an id without a seat clears
  // them all.
  for (PhomSlot* seat : allSlots) seat->markRoundStarter(seat == GetSlotById(sfsId));
}

void PhomRoomController::showHost(const GamePacket& packet) {
  txtHost.setText("Chủ Phòng:" + packet.GetString(ParamKey::HOST_NAME));
}

void PhomRoomController::AnimatePlayerGetGameRoomInfoOK(const GamePacket& packet) {
  // The server sends milliseconds. Casting before the division keeps fractions: 12500 becomes
  // 12.5, not 12.
  TurnTime = static_cast<Seconds>(packet.GetLong(ParamKey::TurnTime)) / 1000;
  txtRoomId.setText("Phòng Số: " + QString::number(packet.GetInt(ParamKey::ROOM_ID)));
  txtBet.setText("Mức Cược: " + Utilities::GetStringMoneyByLong(packet.GetLong(ParamKey::BetMoney)));
  showHost(packet);

  auto players = PhomUtil::playersOf(packet.GetString(ParamKey::Slots));
  // One entry per seat: missing ones are added empty and surplus ones cut off.
  players.resize(seats.size());
  const auto isMe = [](const auto& player) { return player && player->IdSFS == myInfo().SFS_ID; };
  // A player who is not in the list gets the alert instead of a seat. Returning here places nobody
  // and leaves IsGettedGameRoomInfo unset.
  if (std::ranges::none_of(players, isMe)) return showWatcherAlert();
  placePlayers(players);
  AnimateMarkRoundStarter(packet.GetInt(ParamKey::StartSlotId));
  IsGettedGameRoomInfo = true;
}

void PhomRoomController::AnimateWatcherGetGameRoomInfoOK(const GamePacket& packet) {
  showWatcherAlert();
  AnimatePlayerGetGameRoomInfoOK(packet);
  // Set here as well, because the call above returns before setting it when this player has no
  // seat.
  IsGettedGameRoomInfo = IsWatcher = true;
  BoardInfoText.setText("Bàn đang chơi, vui lòng chờ giây lát...");
  deck.showPile(true);
  deck.setCardsLeft(packet.GetInt(ParamKey::DeckSize));
  turnPlayerId = packet.GetInt(ParamKey::CurrentTurnPlayerId);

  const auto records = PhomUtil::ConvertStringToSlots(packet.GetString(ParamKey::Slots));
  // Unreadable records leave the table without its cards, but the room is still watched.
  if (!records) return;
  for (const PhomSlotRecord& record : *records) {
    PhomSlot* seat = GetSlotById(record.SfsId);
    if (!seat || seat->isOwn()) continue;
    for (const CardId card : record.DiscardedCards) seat->addDiscard(card);
    for (const CardId card : record.EatenCards) seat->addEatenCard(card);
    seat->AnimateSortLayDownZones(record.laidDown);
  }
}

void PhomRoomController::showWatcherAlert() {
  popupAlert.Show("Bàn Chơi Đã Bắt Đầu!", {this, [this] {
                                             send(GamePacket(CommandKey::USER_EXIT));
                                             LoadingManager::ENABLE(true);
                                           }});
}

void PhomRoomController::AnimatePlayerNoticeJoinRoomOK(const GamePacket& packet) {
  SoundManager::PlaySound(SoundManager::ENTER_ROOM);
  const auto players = PhomUtil::playersOf(packet.GetString(ParamKey::Slots));
  for (int position = 0; position < std::ssize(players); ++position) {
    const auto& player = players[position];
    if (player && player->IdSFS != myInfo().SFS_ID) placeOpponent(position, *player);
  }
}

Task PhomRoomController::AnimatePlayerNoticeExit(GamePacket packet) {
  AnimateMarkRoundStarter(packet.GetInt(ParamKey::NewRoundStarterId));
  // The own exit is answered in RspExitGame, so only another player's seat is emptied here.
  if (PhomSlot* seat = GetSlotById(packet.GetInt(ParamKey::ExitedPlayerId)); seat && !seat->isOwn()) {
    seat->AnimateExit();
    seat->Reset();
  }
  // playInTurn holds the queue during this wait, so the next queued reply is played after the exit
  // has been shown.
  co_await seconds(kExitDisplay);
  if (!IsGameStarted && GetAllActiveSlots().size() <= 1) clearCountDown();
  showHost(packet);
}

// Between games

void PhomRoomController::CountDownAtStartGame(const GamePacket& packet) {
  const int waited = static_cast<int>(Clock::realNow() - countDownArrival);
  deck.showPile(false);
  // Ends an earlier countdown first, or two of them would write to the same label. It also leaves
  // the texts empty if too few players remain.
  clearCountDown();
  if (GetAllActiveSlots().size() <= 1) return;
  BoardInfoText.setText("Ðang chờ ván mới bắt đầu...");
  const int announced = std::max(packet.GetInt(ParamKey::SecondsUntilStartGame), 0);
  // The wait counts in whole seconds, rounded down. If 10 were announced and the packet waited 2.7
  // seconds, 10 - 2 - 1 = 7 are left.
  countDown = start(AnimateCountDownAtStartGame(announced - waited - 1));
}

Task PhomRoomController::AnimateCountDownAtStartGame(int secondsLeft) {
  // Waits before it writes: from 7, the first number shown is 6, a second later, and the last is
  // 0. A start of zero or less skips the loop and clears the texts at once. The seats are counted
  // again each second, so the countdown ends early when only one player remains.
  while (secondsLeft > 0 && GetAllActiveSlots().size() > 1) {
    co_await seconds(1);
    SecondsUntilStartGameText.setNumber(--secondsLeft);
    SoundManager::PlaySound(SoundManager::COUNT_DOWN);
  }
  clearCountDown();
}

void PhomRoomController::clearCountDown() {
  countDown.stop();
  SecondsUntilStartGameText.setText({});
  BoardInfoText.setText({});
}

// Leaving

void PhomRoomController::KickUser(const GamePacket& packet) {
  // The list may name other players only; then nothing happens here.
  if (std::ranges::count(packet.GetIntArray(ParamKey::USER_LIST), myInfo().SFS_ID) == 0) return;
  popupAlert.Show("Bạn bị mời ra khỏi bàn vì không đủ tiền, vui lòng nạp thêm!", {this, requestRoomList});
}

void PhomRoomController::ExitGame() {
  // Outside a game the waiting room is requested directly. During one, the player must confirm
  // first, and the server's reply to USER_EXIT then leads on through RspExitGame.
  if (!IsGameStarted) return askForWaitingRoom();
  confirmation().Ask("Ván đánh chưa kết thúc. Thoát bàn sẽ bị xử thua cháy.",
                     {this, [this] { send(GamePacket(CommandKey::USER_EXIT)); }});
}

// Only the player who leaves is sent this; the others get a notice.
void PhomRoomController::RspExitGame(const GamePacket& packet) {
  queue.restart();
  // A balance of another type, null included, is no balance: it must not become the player's.
  const bool hasBalance = packet.TypeOf(ParamKey::CHIP) == WireType::Long;
  if (hasBalance) myInfo().setCHIP(packet.GetLong(ParamKey::CHIP));
  askForWaitingRoom();
  SoundManager::PlaySound(SoundManager::EXIT_ROOM);
  // In a tournament the request above has led home already.
  if (!hasBalance && myInfo().tournamentStatus == TournamentStatus::None) ChangeScene(GameScene::WaitingRoom);
}

}  // namespace veska
