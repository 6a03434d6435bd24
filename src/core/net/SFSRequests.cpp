// Everything that the session sends.
#include "core/net/LogMask.h"
#include "core/net/SFS.h"
#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "core/ui/Scenes.h"
#include "protocol/Client.h"

namespace veska {
namespace {

// Every logged request passes through here, so its parameters reach the log only in the form that
// maskedJson gives them.
QString describe(const GamePacket& packet) { return packet.cmd + " _ " + maskedJson(packet.param); }

// The fields that world, clan and private chat have in common. The caller adds "vip" or
// "idReceive" to the returned object.
ParamObject chatSender(int idSFS, int tab, const QString& uName, const QString& userId) {
  return ParamObject().Put("idSFS", idSFS).Put("tab", tab).Put("uName", uName).Put("userId", userId);
}

// The games that have no room list: one command seats the player.
const char* directJoinCommand(int gid) {
  // Null means that the game has a waiting room to ask for. A game added here skips both that
  // request and the tournament branch in RequestJoinGameLobbyRoom.
  switch (gid) {
    case GAMEID::TaiXiu: return "jlkv2";
    case GAMEID::Lottery: return CommandKey::JOIN_LOTTERY_GAME;
    case GAMEID::DuaNgua: return CommandKey::JOIN_RACING_HORSE_GAME;
    case GAMEID::BauCua: return "jbcv2";
    case GAMEID::TaiXiuMini: return "241";
    default: return nullptr;
  }
}

}  // namespace

// Only asks. The data is cleared and the scene changed when the LoggedOut event arrives.
void SFS::LogOut() {
  if (sfs) sfs->logout();
}

void SFS::Ping() {
  if (sfs) sfs->ping();
}

// These four send in the same way and differ only in the label that the log line begins with.
void SFS::SendZoneRequest(const GamePacket& packet) { sendToZone("RequestZone: ", packet); }
void SFS::SendBoomRequest(const GamePacket& packet) { sendToZone("RequestBoom: ", packet); }
void SFS::GetMissionRequest(const GamePacket& packet) { sendToZone("GetMissionRequest: ", packet); }
void SFS::ClaimMissionRequest(const GamePacket& packet) { sendToZone("ClaimMissionRequest: ", packet); }

// The room is looked up at the moment of sending, so a request made after leaving a table goes to
// whatever room currentRoom then finds.
void SFS::SendRoomRequest(const GamePacket& packet) { sendToRoom(currentRoom(), packet); }
void SFS::SendRoomBangHoiRequest(const GamePacket& packet) { sendToRoom(myInfo().BangChatRoom, packet); }
void SFS::SendRoomChatRequest(const GamePacket& packet) { sendToRoom(myInfo().ChatRoom, packet); }

// Calls send directly, so unlike the other zone requests it leaves no line in the log.
void SFS::SendZoneRefreshData() { send(GamePacket(CommandKey::REFRESH)); }
void SFS::KEEP_CONNECT() { SendZoneRequest(GamePacket("9999").Put("a", "")); }
void SFS::UpdateUserName(const QString& uName) { SendZoneRequest(GamePacket("uun").Put(ParamKey::USER_NAME, uName)); }
void SFS::RequestJoinChatRoom() { SendZoneRequest(GamePacket(CommandKey::JOIN_CHAT_ROOM)); }

void SFS::RequestJoinGameLobbyRoom(int gid) {
  // Set before the branches, so the current game is right even when no request goes out.
  gameHelper().currentGid = gid;
  if (const char* command = directJoinCommand(gid)) {
    SendZoneRequest(GamePacket(command));
  } else if (myInfo().tournamentStatus != TournamentStatus::None) {
    // During a tournament the player is taken to the home scene and no lobby is requested. Games
    // with a direct command never get this far: TaiXiu sends "jlkv2" whatever the tournament
    // status.
    ChangeScene(GameScene::HomeSceneV2);
  } else {
    SendZoneRequest(GamePacket(CommandKey::JOIN_GAME_LOBBY_ROOM).Put(ParamKey::GAME_ID, gid));
  }
}

void SFS::GetListFriend() { SendZoneRequest(GamePacket(CommandKey::GET_LIST_FRIEND)); }

void SFS::RequestAddFriend(const QString& userId) {
  SendZoneRequest(GamePacket(CommandKey::ADD_FRIEND_REQUEST).Put(ParamKey::USER_ID, userId));
}

void SFS::AddFriendConfirm(const QString& uId, int status) {
  SendZoneRequest(
      GamePacket(CommandKey::ADD_FRIEND_CONFIRM).Put(ParamKey::USER_ID, uId).Put(ParamKey::RESULT_GAME, status));
}

void SFS::RequestHuyKetBan(const QString& uId) {
  SendZoneRequest(GamePacket(CommandKey::UNFRIEND_FRIEND_REQUEST).Put(ParamKey::USER_ID, uId));
}

void SFS::SendPublicMsg(const QString& msg, int type) {
  ParamObject params;
  // Any type other than 0 becomes the same mark: type 5 sends "vip" as 1, and type 0 leaves the
  // key out.
  if (type != 0) params.Put("vip", 1);
  sendPublic(currentRoom(), msg, params);
}

void SFS::SendPublicChatRoom(int vip, const QString& msg, int idSFS, const QString& uName, int tab,
                             const QString& IdUser) {
  sendPublic(myInfo().ChatRoom, msg, chatSender(idSFS, tab, uName, IdUser).Put("vip", vip));
}

void SFS::SendPublicChatBang(int vip, const QString& msg, int idSFS, const QString& uName, int tab,
                             const QString& IdUser) {
  logLine("=SendChatBangToServer=========" + msg);
  sendPublic(myInfo().BangChatRoom, msg, chatSender(idSFS, tab, uName, IdUser).Put("vip", vip));
}

void SFS::SendPrivateMessageChatRoom(const QString& msg, int idSFS, const QString& uName, int tab, int idReceive,
                                     const QString& IdUser) {
  // The receiver's id goes out twice, as the address and inside the parameters. No room is
  // involved, so this works before any chat room is joined.
  if (sfs) sfs->sendPrivateMessage(msg, chatSender(idSFS, tab, uName, IdUser).Put("idReceive", idReceive), idReceive);
}

// The one way out for extension requests. kNoRoom stands for the zone, and without a client the
// packet is dropped silently.
void SFS::send(const GamePacket& packet, std::optional<int> roomId) {
  if (sfs) sfs->sendExtension(packet.cmd, packet.param, roomId.value_or(protocol::kNoRoom));
}

void SFS::sendToZone(const QString& logLabel, const GamePacket& packet) {
  // Logged before the connection is looked at, so a line in the log does not prove that the
  // request went out.
  logLine(logLabel + describe(packet));
  send(packet);
}

// Without a room the command goes to the zone.
void SFS::sendToRoom(std::optional<int> roomId, const GamePacket& packet) {
  logLine("RequestRoom: " + describe(packet) + " - " + (roomId ? QString::number(*roomId) : "no room"));
  send(packet, roomId);
}

void SFS::sendPublic(std::optional<int> roomId, const QString& text, const ParamObject& params) {
  // Unlike sendToRoom, this does not fall back to the zone: a chat line without a room is dropped.
  if (sfs && roomId) sfs->sendPublicMessage(text, params, *roomId);
}

}  // namespace veska
