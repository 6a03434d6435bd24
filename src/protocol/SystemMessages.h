// Every id and key of the protocol's own messages. They have not been tried against a production
// server; if one differs there, this is the only file to change.
#pragma once

#include <cstdint>

namespace veska::protocol {

constexpr auto kApiVersion = "1.7.0";

// The room id of an extension command that goes to the zone.
constexpr int kNoRoom = -1;
// The sender of a message that comes from the server itself.
constexpr int kNoUser = -1;

enum class Controller : std::uint8_t { System = 0, Extension = 1 };

enum class MessageId : std::int16_t {
  Handshake = 0,
  Login = 1,
  Logout = 2,
  RoomJoined = 4,
  RoomAdded = 6,
  TextMessage = 7,
  UserVariables = 12,
  Extension = 13,
  Ping = 29,
  UserEntered = 1000,
  UserLost = 1002,
  RoomRemoved = 1003,
  UserLeft = 1004,
  Disconnected = 1005,
};

enum class TextKind : std::uint8_t { Public = 0, Private = 1, Moderator = 2, Admin = 3 };
enum class DisconnectReason : std::uint8_t { Idle = 0, Kick = 1, Ban = 2 };
enum class VariableType : std::uint8_t { Null = 0, Bool = 1, Int = 2, Double = 3, Text = 4, Object = 5, Array = 6 };

namespace key {

// The envelope of every message.
constexpr auto kController = "c";  // byte
constexpr auto kMessageId = "a";   // short
constexpr auto kBody = "p";        // object

// Shared by several messages.
constexpr auto kParams = "p";       // object
constexpr auto kRoom = "r";         // an int id; the room itself in RoomJoined and RoomAdded
constexpr auto kUser = "u";         // an int id; the user itself in UserEntered
constexpr auto kErrorCode = "ec";   // short, in a refusal
constexpr auto kErrorTexts = "ep";  // text array, in a refusal

// Handshake.
constexpr auto kApi = "api";             // text
constexpr auto kClientName = "cl";       // text
constexpr auto kBinary = "bin";          // bool
constexpr auto kConnectionToken = "tk";  // text
constexpr auto kCompressAbove = "ct";    // int
constexpr auto kMaxMessageSize = "ms";   // int

// Login and Logout.
constexpr auto kZone = "zn";                 // text
constexpr auto kUserName = "un";             // text
constexpr auto kPassword = "pw";             // text: see passwordDigest()
constexpr auto kUserId = "id";               // int
constexpr auto kPrivilege = "pi";            // short
constexpr auto kReconnectionSeconds = "rs";  // short
constexpr auto kRoomList = "rl";             // array of rooms

// RoomJoined and UserVariables.
constexpr auto kUserList = "ul";      // array of users
constexpr auto kVariableList = "vl";  // array of variables

// TextMessage.
constexpr auto kTextKind = "t";    // byte
constexpr auto kText = "m";        // text
constexpr auto kRecipient = "rc";  // int
constexpr auto kSender = "sd";     // a user, when no room is shared

// Extension.
constexpr auto kCommand = "c";  // text

// Disconnected.
constexpr auto kDisconnectReason = "dr";  // byte

}  // namespace key
}  // namespace veska::protocol
