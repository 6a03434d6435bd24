// Plays a card room's replies one after another, so that each is seen before the next begins.
// It starts closed: what arrives before the room information waits for the first HandleNextWork().
#pragma once

#include <deque>
#include <functional>
#include <map>

#include "core/net/GamePacket.h"

namespace veska {

class PacketQueue {
 public:
  using Handler = std::function<void(const GamePacket&)>;

  // Handled on arrival, even while another reply is playing.
  void atOnce(const QString& command, Handler handler) { routes[command] = {Turn::AtOnce, std::move(handler)}; }
  // Waits its turn, and the next one follows as soon as the handler returns.
  void queued(const QString& command, Handler handler) { routes[command] = {Turn::Queued, std::move(handler)}; }
  // Waits its turn, and the next one follows at HandleNextWork(), or at once should the handler fail.
  void holding(const QString& command, Handler handler) { routes[command] = {Turn::Holding, std::move(handler)}; }

  // A command without a handler is dropped.
  void receive(const GamePacket& packet);
  void HandleNextWork();
  // Makes a command that was handled on arrival wait its turn.
  void delay(const QString& command) { routes.at(command).turn = Turn::Queued; }
  // Drops what waits, and no longer waits for the reply that is playing.
  void restart() { clear(), workDone = true; }
  // Makes the queued replies wait for HandleNextWork(), for the sake of one that was handled at once.
  void hold() { workDone = false; }
  void clear() { GamePacketQueue.clear(); }

 private:
  enum class Turn { AtOnce, Queued, Holding };
  struct Route {
    Turn turn;
    Handler handler;
  };

  std::map<QString, Route> routes;
  std::deque<GamePacket> GamePacketQueue;
  bool workDone = false;
};

}  // namespace veska
