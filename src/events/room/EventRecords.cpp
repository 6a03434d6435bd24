#include "events/room/EventRecords.h"

namespace veska {

namespace Key = EventParamKey;

EventInfo EventInfo::read(const GamePacket& packet) {
  const auto seconds = std::clamp<std::int64_t>(packet.GetLong(Key::difTime), 0, std::numeric_limits<int>::max());
  return {.isStart = packet.GetBool(Key::isStart),
          .isJoin = packet.GetBool(Key::isJoin),
          .secondsLeft = static_cast<int>(seconds),
          .money = packet.GetLong(Key::eventMoney),
          .points = packet.GetLong(Key::eventPoint)};
}

std::vector<EventRankEntry> readEventRanking(const GamePacket& packet) {
  std::vector<EventRankEntry> ranking;
  for (const auto& entry : packet.GetObjects(Key::top)) {
    ranking.push_back({entry.GetString(Key::userName), entry.GetLong(Key::point)});
  }
  return ranking;
}

}  // namespace veska
