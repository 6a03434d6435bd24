// A room of the game server: who is in it, and the commands that it answers itself.
#pragma once

#include <map>
#include <vector>

#include "standin/frame/Player.h"

namespace veska::standin {

using CommandHandler = Callback<Command&>;

// Whoever makes a room owns it. Its id comes from Zone::newRoomId.
class Room : public Owner {
 public:
  // A player is in any number of chat rooms, but in one lobby or game at most.
  enum class Kind { Chat, Lobby, Game };

  Room(int id, Kind kind, QString name, QString group = "default")
      : id(id), kind(kind), name(std::move(name)), group(std::move(group)) {}
  virtual ~Room();

  const int id;
  const Kind kind;
  const QString name;
  const QString group;

  // In the order in which they entered.
  const std::vector<Player*>& players() const { return members; }
  bool has(const Player& player) const { return std::ranges::find(members, &player) != members.end(); }
  bool hasHumans() const;

  // Entering a lobby or a game leaves the one before.
  void join(Player& player);
  void leave(Player& player);

  // A command that the room has no handler for goes to the zone's.
  void on(const QString& command, CommandHandler handler) { handlers[command] = std::move(handler); }
  CommandHandler handlerOf(const QString& command) const;

  void send(const Player& player, const QString& command, const ParamObject& params = {}) const;
  void broadcast(const QString& command, const ParamObject& params = {}, const Player* except = nullptr) const;
  // A public message, which the speaker hears too.
  void say(Player& speaker, const QString& text, const ParamObject& params = {}) const;
  Callback<Player&, const QString&, const ParamObject&> onMessage;

 protected:
  // The player is out already, for whatever reason, a lost connection included.
  virtual void onLeft(Player&) {}
  // Empties the room without a word to anyone.
  void forgetPlayers();

 private:
  void sendToAll(const protocol::Message& message, const Player* except = nullptr) const;
  protocol::Room describe() const;

  std::vector<Player*> members;
  std::map<QString, CommandHandler> handlers;
};

}  // namespace veska::standin
