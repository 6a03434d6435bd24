// The session's life, and what it does with each event. SFSRequests.cpp has the senders.
#include "core/net/SFS.h"

#include "core/net/ChatCommands.h"
#include "core/net/DelimiterKey.h"
#include "core/net/GameTransportFactory.h"
#include "core/net/LogMask.h"
#include "core/state/DataHelper.h"
#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "core/ui/LoadingManager.h"
#include "core/ui/OverlayHooks.h"
#include "core/ui/Scenes.h"
#include "core/web/API.h"
#include "engine/Stage.h"
#include "engine/Text.h"
#include "protocol/Client.h"

namespace veska {
namespace {

namespace event = protocol::event;

// Both values go to the lag monitor after login. Ten pings, four seconds apart, span about 40
// seconds, so a sudden change in lag shows up gradually in the average.
constexpr Seconds kPingInterval = 4;
constexpr int kPingsAveraged = 10;
// With two checks of three seconds each, the game screen hears of a lost connection after about
// six seconds without a reply.
constexpr Seconds kLossCheckWait = 3;
constexpr int kLossChecks = 2;
constexpr auto kClanRoomGroup = "Clan";

// One player's odd variable must not keep a whole table from opening.
template <class T>
T variable(const protocol::User& user, const QString& name, const T& fallback = {}) {
  // A missing variable and one of another type both end in the fallback, because getIf gives null
  // instead of throwing. A gender that arrives as text becomes -1, and the other players' records
  // are still built.
  const protocol::Value* value = user.variables.find(name);
  const T* content = value ? value->getIf<T>() : nullptr;
  return content ? *content : fallback;
}

UserVariables variablesOf(const protocol::Room& room) {
  UserVariables variables;
  for (const protocol::User& user : room.users) {
    variables.records.push_back({.uid = variable<QString>(user, "uid"),
                                 .clanid = variable<QString>(user, "clan_id"),
                                 .ringid = variable<QString>(user, "ringid"),
                                 .gender = variable(user, "gender", -1),
                                 .partner = variable<QString>(user, "partner")});
  }
  return variables;
}

ChatLine chatLine(const event::TextMessage& message) {
  return {message.text, message.params, message.sender.id, message.sender.name};
}

// The test for an empty name matters while no clan room is known: without it, a message with no
// room name would equal the empty stored name and count as clan chat.
bool isClanRoom(const QString& roomName) { return !roomName.isEmpty() && roomName == myInfo().BangChatRoomName; }

}  // namespace

SFS& SFS::Instance() { return persistent<SFS>(); }

SFS::SFS(const Node& root) : Component(root) {
  root.setName("SFS");
  // A packet whose value has another type than its reader expects ends that reader, and only that.
  treatAsOutsideTrouble(
      [](const std::exception& error) { return dynamic_cast<const protocol::ProtocolError*>(&error) != nullptr; });
}

// Defined here because the header only declares protocol::Client, and the unique_ptr needs the
// complete type to destroy it.
SFS::~SFS() = default;

// The old client goes first, then everything that belonged to it. Creating the new client does not
// log in: that happens in the handler for Connected, once ProcessEvents has picked that event up.
void SFS::InitSmartfox(bool isOnline) {
  sfs.reset();
  // A check still waiting from the old connection would otherwise report the new one as lost.
  lossCheck.stop();
  myInfo().forgetChatRooms();  // they were the old connection's
  gameHelper().bugState = "Server";

  const API& api = API::Instance();
  const QString host = isOnline ? api.DomainSFS : api.IP_TEST;
  const int port = isOnline ? api.PortSFS : api.PORT_TEST;
  logLine("Host - Port: " + host + " - " + QString::number(port));
  sfs = std::make_unique<protocol::Client>(perRun<GameTransportFactory>().make(), host, port);
}

// Polls once, then empties the queue. std::visit picks the handle overload by the event's type, so
// a new event type needs an overload before this compiles.
void SFS::ProcessEvents() {
  if (!sfs) return;
  sfs->poll(Clock::realNow());
  while (const auto next = sfs->nextEvent()) {
    // Each event has its own guard, so a packet that its reader cannot digest does not take the
    // later events of the same frame with it.
    guarded([&] { std::visit([this](const auto& happened) { handle(happened); }, *next); });
  }
}

void SFS::onQuit() {
  if (sfs) sfs->disconnect();
}

namespace {

bool isChatRoom(const protocol::Room& room) { return room.group == kClanRoomGroup || room.name == SFS::chatRoomName; }

}  // namespace

// Chat rooms are joined in the background, also while the player sits at a table.
std::optional<int> SFS::currentRoom() const {
  // Searches from the newest room back. With world chat 3, table 8 and clan room 5 joined in that
  // order, the result is 8. If only 3 and 5 are joined, there is no game room and the newest, 5,
  // is returned.
  if (!sfs || sfs->joinedRooms().empty()) return {};
  const auto& rooms = sfs->joinedRooms();
  const auto gameRoom =
      std::find_if(rooms.rbegin(), rooms.rend(), [](const protocol::Room& room) { return !isChatRoom(room); });
  return gameRoom != rooms.rend() ? gameRoom->id : rooms.back().id;
}

// all_of is true for an empty list, so a player who has joined nothing counts as not in a game
// room.
bool SFS::inGameRoom() const { return sfs && !std::ranges::all_of(sfs->joinedRooms(), isChatRoom); }

// With a saved Facebook login nothing is sent from here. Otherwise the player's ID and token must
// already be in MyInfo when the connection opens.
void SFS::handle(const event::Connected&) {
  if (GameHelper::savedLoginType() == LoginType::Facebook) return;
  sfs->login(ZONE_NAME, myInfo().ID, myInfo().TOKEN);
}

void SFS::handle(const event::ConnectFailed& failure) {
  LoadingManager::ENABLE(false);
  logLine("Connect error, reason: " + failure.reason);
}

void SFS::handle(const event::LoggedIn& login) {
  logLine("OnLogin");
  sfs->enableLagMonitor(kPingInterval, kPingsAveraged);
  myInfo().SFS_ID = login.userId;
  deliverToFirst(Tag::GameController, LoginSFS{});
  logLine("Login Success with sfs id: " + QString::number(login.userId));
}

// The loading overlay stays, and becomes the error panel when its time is up.
void SFS::handle(const event::LoginRefused& refusal) {
  logLine("Loggin fail");
  logLine("Connect error, reason: " + refusal.reason);
}

void SFS::handle(const event::LoggedOut&) {
  isRelogin = true;
  // The next account must inherit neither.
  DataHelper::ClearData_TaiSan();
  myInfo().forgetChatRooms();
  ChangeScene(GameScene::LoginScene);
}

// Routes a reply by its command. Chat commands go to the chat screen alone; the rest go to the
// game controller and also to the first Lottery receiver.
void SFS::handle(const event::ExtensionResponse& response) {
  const GamePacket packet(response.command, response.params);
  logLine("cmd_" + packet.cmd + " - " + maskedJson(packet.param));
  // Set before any routing, so every reply counts as a sign of life for checkDisconnect, including
  // those that return early below.
  isCheckDisconnect = true;

  if (isChatRouted(packet.cmd)) return deliver(Tag::ChatController, packet);
  // For these two commands the players' variables are delivered ahead of the packet, so the
  // controller already has them when it handles the room information. If the room is not among the
  // joined ones, neither is delivered.
  if (packet.cmd == CommandKey::GET_GAME_ROOM_INFO || packet.cmd == CommandKey::NOTICE_JOIN_GAME_ROOM) {
    const protocol::Room* room = sfs->joinedRoom(response.roomId);
    if (!room) return;
    deliver(Tag::GameController, variablesOf(*room));
  }
  deliver(Tag::GameController, packet);
  deliverToFirst(Tag::Lottery, packet);
}

// Only chat rooms are remembered here, since their senders need a fixed id. Tables are found
// through currentRoom, which reads the client's own list.
void SFS::handle(const event::RoomJoined& joined) {
  if (joined.room.group == kClanRoomGroup) {
    myInfo().BangChatRoom = joined.room.id;
    myInfo().BangChatRoomName = joined.room.name;
  } else if (joined.room.name == chatRoomName) {
    myInfo().ChatRoom = joined.room.id;
  }
}

void SFS::handle(const event::UserEntered& entered) {
  logLine("OnEnterRoomResponse");
  if (entered.roomName != chatRoomName) return;
  const protocol::User& user = entered.user;
  deliverToFirst(Tag::ChatController, EnterChatRoom{.uN = user.name,
                                                    .avatar = variable<QString>(user, "avatar"),
                                                    .avatarborder = variable(user, "avatar_border", -1),
                                                    .uid = variable<QString>(user, "uid"),
                                                    .sfsid = user.id});
}

void SFS::handle(const event::UserLeft& left) {
  logLine("OnExitRoomResponse");
  if (left.roomName == chatRoomName) {
    deliverToFirst(Tag::ChatController, ExitChatRoom{left.user.name});
  } else if (isClanRoom(left.roomName)) {
    SendZoneRequest(GamePacket("requestJoinClanRoom"));  // whoever it was that left
  }
}

void SFS::handle(const event::TextMessage& message) {
  switch (message.kind) {
    case protocol::TextKind::Public: return onPublicMessage(message);
    case protocol::TextKind::Private: return deliverToFirst(Tag::ChatController, FriendChatMessage{chatLine(message)});
    case protocol::TextKind::Moderator:
      deliverToFirst(Tag::GameLevelUp, ModeratorMessage{message.text});
      deliverToFirst(Tag::GameController, ModeratorMessage{message.text});
      return;
    case protocol::TextKind::Admin: return onAdminMessage(message.text);
  }
}

// Any room that is neither the world chat nor the clan room is taken for a table, so its text goes
// to the game controller.
void SFS::onPublicMessage(const event::TextMessage& message) {
  if (message.roomName == chatRoomName) {
    deliverToFirst(Tag::ChatController, WorldChatMessage{chatLine(message)});
  } else if (isClanRoom(message.roomName)) {
    deliverToFirst(Tag::ChatController, ClanChatMessage{chatLine(message)});
  } else {
    deliver(Tag::GameController, PublicMsg{message.text, message.sender.id});
  }
}

// Expects a loop count and then the content, split by DelimiterKey::hash: the fields 3 and Hello
// show Hello with a loop count of 3. Validity is asked only after both reads, so a malformed text
// shows no banner.
void SFS::onAdminMessage(const QString& text) {
  Fields fields(text, DelimiterKey::hash);
  const int loopCount = fields.integer(0);
  const QString content = fields.text(1);
  if (fields.valid()) ClientOnAdminMessage(loopCount, content);
}

void SFS::ClientOnAdminMessage(int loopCount, const QString& content) { overlayHooks().showBanner(loopCount, content); }

// The qualified name is needed because plain Ping inside this class means the member function.
void SFS::handle(const event::LagMeasured& lag) { deliverToFirst(Tag::Module, veska::Ping{lag.milliseconds}); }

void SFS::handle(const event::MessageDropped& dropped) { logLine("Message dropped: " + dropped.reason); }

void SFS::handle(const event::ConnectionLost& loss) {
  logLine("reason : " + loss.reason);
  logLine("Connect error, reason: " + loss.reason);
  // Must be cleared before the check starts. A true left from an earlier reply would end the check
  // at its first look, and the loss would never be reported.
  isCheckDisconnect = false;
  lossCheck = start(checkDisconnect());
}

// Asks at once, looks after three seconds, asks again and looks after six. Any extension reply in
// between ends it quietly, not just an answer to this command. If none comes, the game controller
// is told and the loading overlay closes.
Task SFS::checkDisconnect() {
  for (int check = 1; check <= kLossChecks; ++check) {
    SendRoomRequest(GamePacket("recheckDisconnect"));
    co_await seconds(kLossCheckWait);
    if (isCheckDisconnect) co_return;
    logLine("checkDisconnect=" + QString::number(check));
  }
  deliver(Tag::GameController, ConnectionLost{});
  LoadingManager::ENABLE(false);
}

}  // namespace veska
