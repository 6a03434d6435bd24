// One request to the game server, or one of its replies: a command name with typed parameters.
#pragma once

#include <QString>
#include <utility>

#include "protocol/ParamObject.h"

namespace veska {

using protocol::ParamArray;
using protocol::ParamObject;
using protocol::WireType;

//   GamePacket(CommandKey::BET).Put(ParamKey::BET_TYPE, 1).Put(ParamKey::BET_MONEY, Money{5000})
// Amounts travel as long and ids and counts as int. A getter gives zero for a missing key and
// throws for a value of another type.
class GamePacket : public protocol::TypedGetters<GamePacket, const QString&> {
 public:
  explicit GamePacket(QString cmd, ParamObject param = {}) : cmd(std::move(cmd)), param(std::move(param)) {}

  template <class T>
  GamePacket& Put(const QString& key, T&& value) {
    param.Put(key, std::forward<T>(value));
    return *this;
  }

  bool ContainKey(const QString& key) const { return param.ContainKey(key); }
  const protocol::Value* find(const QString& key) const { return param.find(key); }

  bool operator==(const GamePacket& other) const { return cmd == other.cmd && param == other.param; }

  QString cmd;
  ParamObject param;
};

}  // namespace veska
