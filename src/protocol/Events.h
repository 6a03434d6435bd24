// What a client tells its caller.
#pragma once

#include <QString>
#include <variant>

#include "protocol/Room.h"
#include "protocol/SystemMessages.h"

namespace veska::protocol {
namespace event {

// The handshake was answered.
struct Connected {};

struct ConnectFailed {
  QString reason;
};

// A connection that had been made has ended, other than by disconnect().
struct ConnectionLost {
  QString reason;
};

struct LoggedIn {
  int userId;
};

struct LoginRefused {
  QString reason;
};

struct LoggedOut {};

struct ExtensionResponse {
  QString command;
  ParamObject params;
  int roomId;  // kNoRoom from the zone
};

struct RoomJoined {
  Room room;
};

struct UserEntered {
  QString roomName;
  User user;
};

// The own user too.
struct UserLeft {
  QString roomName;
  User user;
};

struct TextMessage {
  TextKind kind;
  QString text;
  ParamObject params;
  User sender;       // only the id, if the server has told no more
  QString roomName;  // of a public message
};

struct LagMeasured {
  int milliseconds;
};

// A message was malformed, or too large to send. The connection goes on.
struct MessageDropped {
  QString reason;
};

}  // namespace event

using Event =
    std::variant<event::Connected, event::ConnectFailed, event::ConnectionLost, event::LoggedIn, event::LoginRefused,
                 event::LoggedOut, event::ExtensionResponse, event::RoomJoined, event::UserEntered, event::UserLeft,
                 event::TextMessage, event::LagMeasured, event::MessageDropped>;

}  // namespace veska::protocol
