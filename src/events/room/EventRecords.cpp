/*
 * Reads the replies "gei" and "geth" into plain records; neither function looks at the packet's
 * command, so the caller must have matched it first.
 */
#include "events/room/EventRecords.h"

#include "core/text/Ulti.h"

namespace veska {

namespace Key = EventParamKey;

EventInfo EventInfo::read(const GamePacket& packet) {
  // The wire carries the time as a long, so countableSeconds fits it to the int field.
  return {.isStart = packet.GetBool(Key::isStart),
          .isJoin = packet.GetBool(Key::isJoin),
          .secondsLeft = Ulti::countableSeconds(packet.GetLong(Key::difTime)),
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
