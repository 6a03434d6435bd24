#include "protocol/Room.h"

#include <algorithm>

#include "protocol/SystemMessages.h"

namespace veska::protocol {
namespace {

constexpr int kVariableFields = 3;
constexpr int kUserFields = 5;
constexpr int kRoomFields = 9;

void requireFields(const ParamArray& record, int count) {
  if (record.Size() < count) throw ProtocolError("A record is too short");
}

VariableType variableType(const Value& value) {
  switch (value.type()) {
    case WireType::Null: return VariableType::Null;
    case WireType::Bool: return VariableType::Bool;
    case WireType::Int: return VariableType::Int;
    case WireType::Double: return VariableType::Double;
    case WireType::Text: return VariableType::Text;
    case WireType::Object: return VariableType::Object;
    case WireType::Array: return VariableType::Array;
    default: throw ProtocolError("A variable cannot have this type");
  }
}

}  // namespace

ParamArray encodeVariables(const ParamObject& variables) {
  ParamArray list;
  for (const auto& [name, value] : variables) {
    list.Add(ParamArray().Add(name).Add(static_cast<std::uint8_t>(variableType(value))).Add(value));
  }
  return list;
}

ParamObject decodeVariables(const ParamArray& changes, ParamObject variables) {
  for (int i = 0; i < changes.Size(); ++i) {
    const ParamArray change = changes.GetSFSArray(i);
    requireFields(change, kVariableFields);
    if (static_cast<VariableType>(change.GetByte(1)) == VariableType::Null) {
      variables.Remove(change.GetString(0));
    } else {
      variables.Put(change.GetString(0), *change.find(2));
    }
  }
  return variables;
}

ParamArray User::encode() const {
  return ParamArray().Add(id).Add(name).Add(privilege).Add(playerId).Add(encodeVariables(variables));
}

User User::decode(const ParamArray& record) {
  requireFields(record, kUserFields);
  return {.id = record.GetInt(0),
          .name = record.GetString(1),
          .variables = decodeVariables(record.GetSFSArray(4)),
          .privilege = record.GetShort(2),
          .playerId = record.GetShort(3)};
}

const User* Room::findUser(int userId) const {
  const auto user = std::ranges::find(users, userId, &User::id);
  return user == users.end() ? nullptr : &*user;
}

void Room::removeUser(int userId) {
  std::erase_if(users, [&](const User& user) { return user.id == userId; });
}

ParamArray Room::encode() const {
  ParamArray record;
  record.Add(id).Add(name).Add(group).Add(isGame).Add(isHidden).Add(hasPassword);
  record.Add(userCount).Add(capacity).Add(encodeVariables(variables));
  if (isGame) record.Add(spectatorCount).Add(spectatorCapacity);
  return record;
}

ParamArray Room::encodeUsers() const {
  ParamArray list;
  for (const User& user : users) list.Add(user.encode());
  return list;
}

Room Room::decode(const ParamArray& record, const ParamArray& users) {
  requireFields(record, kRoomFields);
  Room room{.id = record.GetInt(0),
            .name = record.GetString(1),
            .group = record.GetString(2),
            .isGame = record.GetBool(3),
            .isHidden = record.GetBool(4),
            .hasPassword = record.GetBool(5),
            .userCount = record.GetShort(6),
            .capacity = record.GetShort(7),
            .variables = decodeVariables(record.GetSFSArray(8)),
            .spectatorCount = record.GetShort(9),
            .spectatorCapacity = record.GetShort(10)};
  for (int i = 0; i < users.Size(); ++i) room.users.push_back(User::decode(users.GetSFSArray(i)));
  return room;
}

}  // namespace veska::protocol
