// The one session with the game server. It sends the screens' requests, delivers what the server
// says to the screens by tag (see Messages.h), and checks a lost connection. It never reconnects.
#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "core/net/CommandKey.h"
#include "core/net/GamePacket.h"
#include "core/net/Messages.h"
#include "core/net/ParamKey.h"
#include "engine/Component.h"
#include "protocol/Events.h"

namespace veska {

namespace protocol {
class Client;
}

// No sender reports a failure; without a connection nothing is sent.
class SFS : public Component {
 public:
  static constexpr auto ZONE_NAME = "Velmar";
  static constexpr auto chatRoomName = "chatroom";

  static SFS& Instance();
  explicit SFS(const Node& root);
  ~SFS() override;

  // Replaces any earlier connection, and logs in to the zone as MyInfo's player. The address is
  // the web initialisation's, or the test address when not isOnline.
  void InitSmartfox(bool isOnline);
  // Handles what has arrived, in order. It runs once per frame by itself.
  void ProcessEvents();
  // The server's answer takes the client to the login scene.
  void LogOut();
  void Ping();

  void SendZoneRequest(const GamePacket& packet);
  // To the room joined last. The chat rooms count only while the player is in no other.
  void SendRoomRequest(const GamePacket& packet);
  // The room that SendRoomRequest sends to; none before the first join.
  std::optional<int> currentRoom() const;
  // Whether the player is in a room other than the chat rooms, where SendRoomRequest would send a game's request.
  bool inGameRoom() const;
  // To the clan's chat room (bang hội: clan).
  void SendRoomBangHoiRequest(const GamePacket& packet);
  // To the world chat room.
  void SendRoomChatRequest(const GamePacket& packet);

  // Zone requests that the caller builds.
  void SendBoomRequest(const GamePacket& packet);
  void GetMissionRequest(const GamePacket& packet);
  void ClaimMissionRequest(const GamePacket& packet);
  void GetUserBetHorse(const GamePacket& packet) { SendZoneRequest(packet); }
  void SendPirateAttackHistoryRequest(const GamePacket& packet) { SendZoneRequest(packet); }

  // Asks the server to push the balance.
  void SendZoneRefreshData();
  void KEEP_CONNECT();
  void UpdateUserName(const QString& uName);
  // Makes gid the current game and asks for its waiting room.
  void RequestJoinGameLobbyRoom(int gid);
  void RequestJoinChatRoom();

  void GetListFriend();
  void RequestAddFriend(const QString& userId);
  // status: 1 accepts, -1 declines.
  void AddFriendConfirm(const QString& uId, int status);
  // Ends a friendship (hủy kết bạn: unfriend).
  void RequestHuyKetBan(const QString& uId);

  // Chat at the table. A type other than 0 marks free text.
  void SendPublicMsg(const QString& msg, int type);
  // Chat outside the tables. tab: 1 world, 2 clan (bang), 0 private.
  void SendPublicChatRoom(int vip, const QString& msg, int idSFS, const QString& uName, int tab, const QString& IdUser);
  void SendPublicChatBang(int vip, const QString& msg, int idSFS, const QString& uName, int tab, const QString& IdUser);
  void SendPrivateMessageChatRoom(const QString& msg, int idSFS, const QString& uName, int tab, int idReceive,
                                  const QString& IdUser);
  // Shows the broadcast banner on this device alone.
  void ClientOnAdminMessage(int loopCount, const QString& content);

  // Set by a logout and never cleared: the login screen then skips its automatic sign-in.
  bool isRelogin = false;

 private:
  void onUpdate(Seconds) override { ProcessEvents(); }
  void onQuit() override;

  void send(const GamePacket& packet, std::optional<int> roomId = {});
  void sendToZone(const QString& logLabel, const GamePacket& packet);
  void sendToRoom(std::optional<int> roomId, const GamePacket& packet);
  void sendPublic(std::optional<int> roomId, const QString& text, const ParamObject& params);

  void handle(const protocol::event::Connected&);
  void handle(const protocol::event::ConnectFailed& failure);
  void handle(const protocol::event::ConnectionLost& loss);
  void handle(const protocol::event::LoggedIn& login);
  void handle(const protocol::event::LoginRefused& refusal);
  void handle(const protocol::event::LoggedOut&);
  void handle(const protocol::event::ExtensionResponse& response);
  void handle(const protocol::event::RoomJoined& joined);
  void handle(const protocol::event::UserEntered& entered);
  void handle(const protocol::event::UserLeft& left);
  void handle(const protocol::event::TextMessage& message);
  void handle(const protocol::event::LagMeasured& lag);
  void handle(const protocol::event::MessageDropped& dropped);
  void onPublicMessage(const protocol::event::TextMessage& message);
  void onAdminMessage(const QString& text);
  Task checkDisconnect();

  std::unique_ptr<protocol::Client> sfs;
  // Whether a reply has come since the connection was last reported lost.
  bool isCheckDisconnect = false;
  TaskHandle lossCheck;
};

}  // namespace veska
