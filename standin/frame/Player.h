// Someone in the game server's zone: a connected human or a bot. And one command that a human sent.
#pragma once

#include <vector>

#include "engine/Callback.h"
#include "protocol/Message.h"
#include "protocol/Room.h"
#include "standin/frame/Account.h"

namespace veska::standin {

using protocol::ParamArray;
using protocol::ParamObject;

class Room;

// A human's Player ends at logout or with the connection: keep a Ref<Player>, or the Account.
class Player : public Owner {
 public:
  Player(int id, Account& account, Callback<const protocol::Message&> deliver = {})
      : id(id), account(account), deliver(std::move(deliver)) {}

  const int id;  // in the game server's session; not the account's id
  Account& account;
  bool isBot() const { return account.bot; }

  // What is sent to a bot goes nowhere.
  void send(const QString& command, const ParamObject& params = {}) const;
  void send(const protocol::Message& message) const { deliver(message); }
  // A moderator's or an administrator's message.
  void sendNotice(protocol::TextKind kind, const QString& text) const;
  void pushBalance() const;
  // Tells everyone who shares a room that the avatar, clan or marriage has changed.
  void publishVariables() const;

  const std::vector<Room*>& rooms() const { return joined; }
  // The one lobby or game that the player is in, if any. Chat rooms do not count.
  Room* place() const;
  bool isInGame() const;
  void leavePlace();

  protocol::User toUser() const;

 private:
  friend class Room;
  Callback<const protocol::Message&> deliver;
  std::vector<Room*> joined;
};

struct Command {
  Player& player;
  QString name;
  ParamObject params;
  int roomId = protocol::kNoRoom;  // of the room that it was sent to, if the player is in it

  Account& account() const { return player.account; }

  // Answers under the command's own name, or under another.
  void reply(const ParamObject& answer = {}) const { reply(name, answer); }
  void reply(const QString& replyName, const ParamObject& answer) const {
    player.send(protocol::extensionResponse(replyName, answer, roomId));
  }
  // The general refusal: "-1" with a reason.
  void refuse(int reason) const { reply("-1", ParamObject().Put("rs", reason)); }
};

}  // namespace veska::standin
