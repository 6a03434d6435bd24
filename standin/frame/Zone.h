// The game side above the socket: who is online, and which handler a command reaches.
#pragma once

#include <list>
#include <map>

#include "standin/frame/Room.h"

namespace veska::standin {

class Controls;
class World;

class Zone {
 public:
  Zone(World& world, Controls& controls);

  // Answers a command sent to the zone, or to a room that has no handler for it.
  // A later handler takes the place of an earlier one.
  void on(const QString& command, CommandHandler handler) { handlers[command] = std::move(handler); }
  void onLogin(Callback<Player&> listener) { loginListeners.push_back(std::move(listener)); }
  // Sender, recipient and text of a private message that has been delivered; the recipient may be a bot.
  Callback<Player&, Player&, const QString&> onWhisper;

  // Bots are always online.
  std::vector<Player*> players();
  Player* find(int playerId);
  Player* find(const Account& account);

  int newRoomId() { return nextRoomId++; }
  void whisper(Player& sender, Player& recipient, const QString& text, const ParamObject& params = {});

  // For the connections.
  Player& add(Account& account, Callback<const protocol::Message&> deliver);
  void announceLogin(Player& player);
  void remove(Player& player);
  void dispatch(Player& player, const QString& name, const ParamObject& params, int roomId);

 private:
  Controls& controls;
  std::list<Player> online;
  std::map<QString, CommandHandler> handlers;
  std::vector<Callback<Player&>> loginListeners;
  int nextPlayerId = 1;
  int nextRoomId = 101;
};

}  // namespace veska::standin
