// Rooms, their users and the variables of both, with their form on the wire.
// Every decode throws ProtocolError for a record that is short or mistyped.
#pragma once

#include <QString>
#include <vector>

#include "protocol/ParamObject.h"

namespace veska::protocol {

// Variables are kept as an object, by name. Each is a bool, int, double, text, object or array.
ParamArray encodeVariables(const ParamObject& variables);
// The variables after a list of changes, in which a null deletes.
ParamObject decodeVariables(const ParamArray& changes, ParamObject variables = {});

struct User {
  int id = 0;  // in the game server's session; not the account's id
  QString name;
  ParamObject variables = {};
  std::int16_t privilege = 0;
  std::int16_t playerId = 0;

  ParamArray encode() const;
  static User decode(const ParamArray& record);
  bool operator==(const User&) const = default;
};

struct Room {
  int id = 0;
  QString name;
  QString group = {};
  bool isGame = false;
  bool isHidden = false;
  bool hasPassword = false;
  std::int16_t userCount = 0;
  std::int16_t capacity = 0;
  ParamObject variables = {};
  std::int16_t spectatorCount = 0;
  std::int16_t spectatorCapacity = 0;
  // In the order in which they entered. They travel beside the room's record, not in it.
  std::vector<User> users = {};

  const User* findUser(int userId) const;
  void removeUser(int userId);

  ParamArray encode() const;
  ParamArray encodeUsers() const;
  static Room decode(const ParamArray& record, const ParamArray& users = {});
  bool operator==(const Room&) const = default;
};

}  // namespace veska::protocol
