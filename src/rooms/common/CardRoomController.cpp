#include "rooms/common/CardRoomController.h"

#include "core/net/LogMask.h"
#include "core/net/SFS.h"
#include "core/state/GameHelper.h"
#include "core/state/Games.h"
#include "core/state/MyInfo.h"
#include "core/ui/AlertController.h"
#include "core/ui/LoadingManager.h"
#include "core/ui/Scenes.h"

namespace veska {
namespace {

// A seat's popup does not open twice within this time.
constexpr Seconds kInfoGuard = 2;

}  // namespace

CardRoomController::CardRoomController(Node root) : Component(root) {
  LoadingManager::ENABLE(false);
  // A player whom the server has let go already (its answer to the own exit could not be read) has nothing to ask.
  onClick("exit", [this] { atTable() ? ExitGame() : returnFromTable(); });
  onClick("openChat", [this] { popupChat->Show(); });
  onClick("openInvite", [this] { popupInvite->Show(); });
  onClick("openRules", [this, root] { PanelLuatChoi->OpenMe(root.get("rules")); });

  listen(Tag::GameController, &CardRoomController::OnSFSResponse);
  listen(Tag::GameController, &CardRoomController::OnPublicMsg);
  listen(Tag::GameController, &CardRoomController::OnModeratorMessage);
  listen<UserVariables>(Tag::GameController, [this](const UserVariables& list) { lstUserVariable = list.records; });
  // The loading overlay of a leaving that will never be answered must not cover the way to the login.
  listen<ConnectionLost>(Tag::GameController, [this](ConnectionLost) {
    LoadingManager::ENABLE(false);
    popupAlert.ShowConnectionLost();
  });
  // The own seat keeps its chips and changes them by each result. A pushed balance joins the queue, so that it counts
  // the results that came before it and the later ones start from it.
  listen<BalancePushed>(Tag::GameController, [this](const BalancePushed& pushed) {
    queue.receive(GamePacket(CommandKey::REFRESH).Put(ParamKey::CHIP, pushed.chip));
  });
  queue.queued(CommandKey::REFRESH, [this](const GamePacket& packet) {
    if (!seats.empty()) seats.front()->UpdateChip(packet.GetLong(ParamKey::CHIP));
  });

  // The server has taken the player from the table by now. A game that it names without tables is taken for the one
  // being left, or the player would stay behind the loading overlay of leaving.
  queue.atOnce(CommandKey::JOIN_GAME_LOBBY_ROOM, [](const GamePacket& packet) {
    const int named = packet.ContainKey(ParamKey::GAME_ID) ? packet.GetInt(ParamKey::GAME_ID) : gameHelper().currentGid;
    LoadWatingRoom(sceneOfGame(named) ? named : gameHelper().currentGid);
  });
  queue.atOnce(CommandKey::GET_PLAYERS_INVITE, [this](const GamePacket& packet) { popupInvite->ShowItems(packet); });
  queue.atOnce("bomb", [this](const GamePacket& packet) { thrownItems.ResponseNemBoom(packet); });
  queue.atOnce(CommandKey::KICK_USER_BY_HOST, [this](const GamePacket&) { KickUserByHost(); });
  queue.atOnce(CommandKey::KICK_USER_ERROR,
               [](const GamePacket& packet) { AlertController::api().showAlert(packet.GetString(ParamKey::Message)); });
}

void CardRoomController::onStart() { send(GamePacket(CommandKey::GET_GAME_ROOM_INFO)); }

void CardRoomController::OnSFSResponse(const GamePacket& packet) {
  logLine("CMD: " + packet.cmd + "   " + maskedJson(packet.param));
  queue.receive(packet);
}

Task CardRoomController::thenHandleNextWork(Task task) {
  try {
    co_await task;
  } catch (const std::exception& error) {
    reportHandlerFailure(error);
  }
  queue.HandleNextWork();
}

std::optional<int> CardRoomController::openedAt() {
  const std::optional<int> asked = takeRoomOfGameScene();
  return asked ? asked : SFS::Instance().currentRoom();
}

bool CardRoomController::atTable() const { return SFS::Instance().currentRoom() == table; }

void CardRoomController::send(const GamePacket& request) const {
  if (!atTable()) return logLine("Not at the table any more: " + request.cmd);
  SFS::Instance().SendRoomRequest(request);
}

void CardRoomController::say(const QString& message, int type) const {
  if (!atTable()) return logLine("Not at the table any more: a chat message");
  SFS::Instance().SendPublicMsg(message, type);
}

void CardRoomController::requestRoomList() {
  SFS::Instance().SendZoneRequest(
      GamePacket(CommandKey::JOIN_GAME_LOBBY_ROOM).Put(ParamKey::GAME_ID, gameHelper().currentGid));
}

void CardRoomController::returnFromTable() {
  if (myInfo().tournamentStatus != TournamentStatus::None) return ChangeScene(GameScene::HomeSceneV2);
  LoadingManager::ENABLE(true);
  requestRoomList();
}

void CardRoomController::KickUserByHost() {
  AlertController::api().showAlert("Bạn đã bị chủ bàn mời ra khỏi phòng!");
  SFS::Instance().RequestJoinGameLobbyRoom(gameHelper().currentGid);
}

// Seats

void CardRoomController::addSeat(BasePlayerView& seat) {
  seats.push_back(&seat);
  if (seat.isOwn()) return;
  Button(seat.root.part("invite")).onClick({this, [this] { popupInvite->Show(); }});
  seat.onPortraitTap({this, [this, &seat] { NemBomVaoEnemy(seat); }});
}

BasePlayerView& CardRoomController::seatAt(int serverSeat) const {
  const auto count = std::ssize(seats);
  return *seats.at((serverSeat - serverPosition + count) % count);
}

int CardRoomController::CountCurentPlayer() const {
  return static_cast<int>(std::count_if(seats.begin() + 1, seats.end(), std::mem_fn(&BasePlayerView::isTaken)));
}

void CardRoomController::placePlayers(const std::vector<std::optional<BaseUserInfo>>& players) {
  const auto count = static_cast<int>(std::min(players.size(), seats.size()));
  const auto isMe = [&](int seat) { return players[seat] && players[seat]->IdSFS == myInfo().SFS_ID; };
  for (int seat = count - 1; seat >= 0; --seat) {
    if (isMe(seat)) serverPosition = seat;
  }
  for (int seat = 0; seat < count; ++seat) {
    const std::optional<BaseUserInfo>& player = players[seat];
    if (!player) continue;
    if (player->IdSFS == myInfo().SFS_ID) {
      showPlayer(*seats.front(), *player);
    } else {
      placeOpponent(seat, *player);
    }
  }
}

void CardRoomController::placeOpponent(int serverSeat, const BaseUserInfo& user) {
  if (serverSeat < 0 || serverSeat >= std::ssize(seats) || serverSeat == serverPosition) return;
  showPlayer(seatAt(serverSeat), user);
}

void CardRoomController::showPlayer(BasePlayerView& seat, const BaseUserInfo& user) {
  const auto variables = std::ranges::find(lstUserVariable, user.IdUser, &UserVariableRecord::uid);
  seat.ShowPlayer(user, variables != lstUserVariable.end() ? *variables : UserVariableRecord());
}

// Opens an opponent's popup, from which one can throw an item ("ném bom") at them.
void CardRoomController::NemBomVaoEnemy(const BasePlayerView& seat) {
  TaskHandle& guard = infoGuards[seat.ClientPos];
  if (guard.running()) return;
  guard = after(kInfoGuard, [] {});
  // The popup may outlast the player it shows: an item picked after another player took the seat is not thrown.
  popupInfo->Init(seat, {this, [this, &seat, shown = seat.sfsId()](int kind) {
                           if (seat.isTaken() && seat.sfsId() == shown) thrownItems.throwAt(seat, kind);
                         }});
}

// Messages

void CardRoomController::OnPublicMsg(const PublicMsg& message) {
  const auto chat = RoomChatMessage::parse(message.text);
  const BasePlayerView* seat = seatOf(message.senderId);
  if (chat && seat && chat->senderId == message.senderId) speech.RspChat(*seat, *chat);
}

void CardRoomController::OnModeratorMessage(const ModeratorMessage& message) {
  const JSONNode notice = JSONNode::Parse(message.text);
  if (notice["is_level_up"].asInt() != 1) return;
  if (const auto level = notice["cur_level"].toInt()) seats.front()->setLevel(QString::number(*level));
}

}  // namespace veska
