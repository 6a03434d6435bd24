/*
 * Keeps a betting table in one of three states and holds back whatever would disturb a result on
 * show. During Result, departures collect in leavers, kicks in kicked and the latest word on who
 * holds cards in handInInformation; finishResult applies them in that state's closing steps and
 * then restarts the queue. A derived room drives the cycle with beginHand and showResult. Seat
 * positions index ready and leavers, while kicks go by server user id, because a player may change
 * seats.
 */
#include "rooms/common/StakeRoomController.h"

#include "core/net/SFS.h"
#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "core/ui/LoadingManager.h"
#include "core/ui/SoundManager.h"

namespace veska {
namespace {

constexpr Seconds kPingInterval = 10;
// Only the records of the room information have it; it pushes the later fields along.
constexpr int kReadyField = 5;

void returnToLobby() { SFS::Instance().RequestJoinGameLobbyRoom(gameHelper().currentGid); }

}  // namespace

StakeRoomController::StakeRoomController(Node root, Manner manner)
    : CardRoomController(root), manner(std::move(manner)) {
  onClick("start", [this] { send(GamePacket(CommandKey::START_GAME)); });

  using Room = StakeRoomController;
  // These three run on arrival and leave it to their own code to respect a result on show;
  // arrivals and departures wait their turn in the queue.
  queue.atOnce(CommandKey::GET_GAME_ROOM_INFO, method(&Room::SetGameRoomInfo));
  queue.atOnce(CommandKey::CountDownAtStartGame, method(&Room::CountDownAtStartGame));
  queue.atOnce(CommandKey::KickUser, method(&Room::noteKicks));
  queue.queued(CommandKey::NOTICE_JOIN_GAME_ROOM, method(&Room::NoticePlayerJoinRoom));
  queue.queued(CommandKey::USER_EXIT, method(&Room::HandleUserExit));
}

void StakeRoomController::onStart() {
  CardRoomController::onStart();
  start(keepPinging());
}

Task StakeRoomController::keepPinging() {
  for (;;) {
    // The wait comes first, so the first ping goes out ten seconds after the start.
    co_await seconds(kPingInterval);
    SFS::Instance().Ping();
  }
}

void StakeRoomController::OnSFSResponse(const GamePacket& packet) {
  const bool ownExit = packet.cmd == CommandKey::USER_EXIT && packet.GetInt(ParamKey::USER_ID) == myInfo().SFS_ID;
  if (!ownExit) return CardRoomController::OnSFSResponse(packet);
  // Steps still waiting belong to the table being left and must not play any more.
  queue.clear();
  playDoorSound(SoundManager::EXIT_ROOM);
  returnToLobby();
}

// Arrivals

void StakeRoomController::SetGameRoomInfo(const GamePacket& packet) {
  playDoorSound(SoundManager::ENTER_ROOM);
  CASH_IN = packet.GetLong(ParamKey::BET_MONEY);
  txtRoomId.setText("Bàn số: " + QString::number(packet.GetInt(ParamKey::ROOM_ID)));
  txtBet.setText("Mức cược: " + Utilities::GetStringMoneyByLong(CASH_IN));
  showHost(packet);

  std::vector<std::optional<BaseUserInfo>> players;
  std::vector<int> inHand;
  for (const QString& record : split(packet.GetString(ParamKey::USER_INFO), '$')) {
    QStringList fields = split(record, '#');
    // The size is tested first, since takeAt needs an existing index. Taking the field out
    // restores the layout BaseUserInfo expects: "a#b#c#d#e#1#g" counts as holding cards and is
    // parsed as "a#b#c#d#e#g".
    const bool holdsCards = fields.size() > kReadyField && fields.takeAt(kReadyField) == "1";
    const auto& user = players.emplace_back(BaseUserInfo::parse(fields.join('#')));
    if (user && holdsCards) inHand.push_back(user->IdSFS);
  }
  placePlayers(players);
  // Who is in the hand tells the state of the table, which must not end a result on show before its time: it
  // follows once the result has cleared the table, freed the seats of those who left and applied the kicks.
  handInInformation = inHand;
  if (State != TableState::Result) showHandInInformation();

  // Only the first room information empties the queue; a later one leaves the waiting steps in
  // place.
  if (!std::exchange(IsGettedGameRoomInfo, true)) queue.clear();
  queue.HandleNextWork();
}

// Needs handInInformation to be set, as it is read without a test. Rebuilds ready from it and
// derives the state: one seated holder is enough for Started, none means Waiting.
void StakeRoomController::showHandInInformation() {
  ready.clear();
  const std::vector<int> inHand = std::move(*handInInformation);
  // Moving the list out does not empty the optional. Without the reset, finishResult would apply
  // the same information again.
  handInInformation.reset();
  for (const int id : inHand) {
    if (const BasePlayerView* seat = seatOf(id)) setReady(*seat, true);
  }
  State = ready.empty() ? TableState::Waiting : TableState::Started;
  ShowTableState(ready.empty() ? manner.waiting : manner.playing);
}

void StakeRoomController::NoticePlayerJoinRoom(const GamePacket& packet) {
  playDoorSound(SoundManager::ENTER_ROOM);
  const auto user = BaseUserInfo::parse(packet.GetString(ParamKey::USER_INFO));
  const int serverSeat = packet.GetInt(ParamKey::POSITION);
  // Keeps seatAt within the seats and the own seat from being given to someone else.
  if (!user || serverSeat < 0 || serverSeat >= std::ssize(seats) || serverSeat == serverPosition) return;

  // Someone who left during this result may be back already, in another seat.
  if (BasePlayerView* former = seatOf(user->IdSFS); former && !isJoined(*former)) former->HidePlayer();
  placeOpponent(serverSeat, *user);
  // The seat may still be noted for a player who left during this result. If the note stayed,
  // finishResult would remove the newcomer.
  leavers.erase(seatAt(serverSeat).ClientPos);
  setReady(seatAt(serverSeat), false);
}

// Departures

void StakeRoomController::HandleUserExit(const GamePacket& packet) {
  playDoorSound(SoundManager::EXIT_ROOM);
  if (BasePlayerView* seat = seatOf(packet.GetInt(ParamKey::USER_ID))) unseat(*seat);
  showHost(packet);
  // Those in leavers no longer count as opponents, so this works during a result too.
  if (!hasOpponents()) CountDown.Stop();
}

// Frees a seat, or during a result only notes it so that the player stays visible. finishResult
// calls this again once the state has changed, and then the seat is really hidden.
void StakeRoomController::unseat(BasePlayerView& seat) {
  setReady(seat, false);
  if (State == TableState::Result) return void(leavers.insert(seat.ClientPos));
  seat.HidePlayer();
  onSeatFreed(seat);
}

void StakeRoomController::noteKicks(const GamePacket& packet) {
  for (const int id : packet.GetIntArray(ParamKey::USER_LIST)) kicked.insert(id);
}

void StakeRoomController::applyKicks() {
  // The set is emptied before the loop, so each kick is acted on once.
  for (const int id : std::exchange(kicked, {})) {
    if (id == myInfo().SFS_ID) {
      popupAlert.Show(manner.cannotPay, {this, returnToLobby});
    } else if (BasePlayerView* seat = seatOf(id)) {
      unseat(*seat);
    }
  }
}

void StakeRoomController::ExitGame() {
  // Seat 0 is the own one. A player without cards in the running hand leaves without being asked.
  if (State != TableState::Started || !isReady(*seats.front())) {
    LoadingManager::ENABLE(true);
    return returnToLobby();
  }
  confirmation().Ask(manner.exitWarning, {this, [this] {
                                            send(GamePacket(CommandKey::USER_EXIT));
                                            LoadingManager::ENABLE(true);
                                          }});
}

// Hands

void StakeRoomController::CountDownAtStartGame(const GamePacket& packet) {
  // The seconds are set even during a result; finishResult shows the countdown afterwards.
  CountDown.InitNew(packet.GetInt(ParamKey::SecondsUntilStartGame));
  if (State != TableState::Result) CountDown.Show();
}

void StakeRoomController::beginHand() {
  // This must come first: it can show the countdown and the state line again and refill ready, all
  // of which the next lines undo.
  finishResult();
  CountDown.Stop();
  txtState.hide();
  ready.clear();
  State = TableState::Started;
}

void StakeRoomController::showResult(Task display) {
  // Ends an earlier result, with its held-back changes, before the new one takes over the state
  // and the task handle.
  finishResult();
  State = TableState::Result;
  txtCountDown.setText({});  // or the last countdown's final digit would show again after the result
  result = start(playResult(std::move(display)));
}

Task StakeRoomController::playResult(Task display) {
  try {
    co_await display;
  } catch (const std::exception& error) {
    // A reply that cannot be read ends only its own display.
    reportHandlerFailure(error);
  }
  // Also reached after a failed display, or the table would stay in Result with its departures
  // still held back.
  finishResult();
}

void StakeRoomController::finishResult() {
  if (State != TableState::Result) return;
  result.stop();
  // The state changes before the held-back work, because unseat would otherwise put the leavers
  // straight back on the list.
  State = TableState::Waiting;
  OnFinishResult();
  applyKicks();
  for (const int position : std::exchange(leavers, {})) unseat(*seats[position]);
  // The finished hand's holders go before the stored information, which describes the table as it
  // is now, fills the set again.
  ready.clear();
  if (handInInformation) showHandInInformation();
  if (hasOpponents()) CountDown.Show();
  queue.HandleNextWork();
}

void StakeRoomController::setReady(const BasePlayerView& seat, bool holdsCards) {
  holdsCards ? void(ready.insert(seat.ClientPos)) : void(ready.erase(seat.ClientPos));
}

bool StakeRoomController::hasOpponents() const {
  return std::any_of(seats.begin() + 1, seats.end(), [this](const BasePlayerView* seat) { return isJoined(*seat); });
}

// The table's lines

void StakeRoomController::ShowTableState(const QString& text) {
  txtState.setText(text);
  txtState.show();
}

void StakeRoomController::showHost(const GamePacket& packet) {
  txtHost.setText("Chủ Phòng:" + packet.GetString(ParamKey::HOST_NAME));
}

void StakeRoomController::playDoorSound(const char* sound) const {
  if (manner.doorSounds) SoundManager::PlaySound(sound);
}

}  // namespace veska
