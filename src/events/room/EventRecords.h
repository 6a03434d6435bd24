// The event's commands on the game server, and the records its replies carry.
#pragma once

#include "core/net/GamePacket.h"

namespace veska {

namespace EventCommandKey {
constexpr auto JOIN_EVENT_GAME = "jelt";        // enter the event's room
constexpr auto GET_EVENT_INFO = "gei";          // its status and the player's balances
constexpr auto GET_EVENT_TOP_HEAD = "geth";     // its ranking
constexpr auto GET_EVENT_TIME = "geti";         // the time to its start, asked from outside its room
constexpr auto JOIN_EVENT_TAIXIU_GAME = "jge";  // enter its dice game
constexpr auto END_EVENT = "eev";               // it has ended
constexpr auto END_EVENT_NOTICE = "eevn";       // its dice game takes no more stakes
}  // namespace EventCommandKey

namespace EventParamKey {
constexpr auto isStart = "isstart";
constexpr auto isJoin = "is_join";
constexpr auto difTime = "diftime";
constexpr auto eventMoney = "event_money";
constexpr auto eventPoint = "event_point";
constexpr auto top = "top";
constexpr auto userName = "username";
constexpr auto point = "point";
constexpr auto gameId = "gid";
}  // namespace EventParamKey

inline constexpr auto kEventEndedText =
    "Đã kết thúc Event! Giải thưởng sẽ được gửi vào hộp thư lúc 10h00 giờ sáng hôm sau!";

// The reply "gei". The time counts to the start while the event has not begun, else to its end.
struct EventInfo {
  // Throws for a value of another wire type.
  static EventInfo read(const GamePacket& packet);

  bool isStart = false;
  bool isJoin = false;  // the player has bought a pack; the balances count only then
  int secondsLeft = 0;  // never negative
  Money money = 0;      // event chips, the stakes of the dice game
  Money points = 0;
};

struct EventRankEntry {
  QString userName;
  Money points = 0;
};

// The reply "geth", in the server's order.
std::vector<EventRankEntry> readEventRanking(const GamePacket& packet);

}  // namespace veska
