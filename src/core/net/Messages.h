// What the game-server session delivers to screens, and under which tags.
// A reply is delivered as the GamePacket itself.
#pragma once

#include <QString>
#include <vector>

#include "core/net/GamePacket.h"
#include "engine/Messages.h"
#include "engine/Text.h"

namespace veska {

namespace Tag {

// Every one gets GamePacket, UserVariables, PublicMsg and ConnectionLost; the first gets LoginSFS
// and ModeratorMessage.
constexpr MessageTag GameController = "GameController";
// Every one gets the GamePackets that isChatRouted() names; the first gets the chat messages below.
constexpr MessageTag ChatController = "ChatController";
// The first gets each GamePacket after the game controllers.
constexpr MessageTag Lottery = "Lottery";
// The first gets ModeratorMessage before the game controller.
constexpr MessageTag GameLevelUp = "GameLevelUp";
// The first gets Ping.
constexpr MessageTag Module = "Module";

}  // namespace Tag

// The zone login has succeeded.
struct LoginSFS {};

// The connection has ended and stayed silent through the loss check.
struct ConnectionLost {};

struct UserVariableRecord {
  QString uid;
  QString clanid;
  QString ringid;
  int gender = -1;
  QString partner;

  bool operator==(const UserVariableRecord&) const = default;
};

// The users of a game room in the room's order, the own user too. It comes just before "10" and "6".
struct UserVariables {
  std::vector<UserVariableRecord> records;
};

// A message in the game room.
struct PublicMsg {
  QString text;
  int senderId = 0;  // as the server vouches for it, whatever the text claims
};

// The server has pushed the player's balance ("122"), which the chat component has stored. Game controllers that
// play their packets in turn let it take its place among them.
struct BalancePushed {
  Money chip = 0;
};

// A level-up notice, as JSON.
struct ModeratorMessage {
  QString text;
};

struct Ping {
  int lag = 0;  // milliseconds
};

// Someone has entered the world chat room.
struct EnterChatRoom {
  QString uN;  // the login name, which is the account's id
  QString avatar;
  int avatarborder = -1;
  QString uid;
  int sfsid = 0;
};

// Someone has left the world chat room.
struct ExitChatRoom {
  QString userName;  // the login name, which is the account's id
};

// A line of chat outside the game rooms.
struct ChatLine {
  QString message;
  // What the sender's client says of itself: "idSFS", "tab", "uName", "userId", and "vip" or "idReceive".
  ParamObject data;
  // The sender as the server vouches for it. The name is the account's id; empty when the server gave none.
  int senderId = 0;
  QString senderName;
};

struct WorldChatMessage : ChatLine {};
struct ClanChatMessage : ChatLine {};
// Also the player's own, which the server sends back.
struct FriendChatMessage : ChatLine {};

}  // namespace veska
