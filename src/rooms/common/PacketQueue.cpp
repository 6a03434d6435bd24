/*
 * Sends each packet to its command's handler: at-once ones run on arrival, the rest line up and
 * play in turn while workDone is true.
 */
#include "rooms/common/PacketQueue.h"

#include "engine/Log.h"

namespace veska {

void PacketQueue::receive(const GamePacket& packet) {
  const auto route = routes.find(packet.cmd);
  if (route == routes.end()) return;
  if (route->second.turn == Turn::AtOnce) return route->second.handler(packet);
  GamePacketQueue.push_back(packet);
  if (workDone) HandleNextWork();
}

void PacketQueue::HandleNextWork() {
  workDone = true;
  while (workDone && !GamePacketQueue.empty()) {
    const GamePacket packet = std::move(GamePacketQueue.front());
    GamePacketQueue.pop_front();
    const Route& route = routes.at(packet.cmd);

    workDone = false;
    bool holds = false;
    guarded([&] {
      route.handler(packet);
      holds = route.turn == Turn::Holding;
    });
    // Or-ed, so that a holding handler which already called HandleNextWork() itself does not close
    // the queue again.
    workDone |= !holds;
  }
}

}  // namespace veska
