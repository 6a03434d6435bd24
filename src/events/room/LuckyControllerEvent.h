// The event's dice game: the quick dice game played for event chips, which also earn event points.
// It stays hidden until the server has placed the player in its room, and hands back to the event's
// lobby when the player leaves or the event ends.
#pragma once

#include "minigames/taixiumini/LuckyGame.h"

namespace veska {

class LuckyControllerEvent : public LuckyGame {
 public:
  static constexpr auto kScene = "events/room/EventDiceGame.qml";

  explicit LuckyControllerEvent(Node root);

  // Is called when the player leaves, with true when the event has ended.
  void handBackTo(Callback<bool> lobby) { handBack = std::move(lobby); }

  // Asks the event's room to be let in.
  void RequestJoinTaiXiuMiniRoom() const;
  // The server has let the player in.
  void ShowTaiXiuMiniEvent();

 private:
  Money balance() const override;
  void storeBalance(Money chips) override;
  void storeSettlement(const LuckyWinRecord& record) override;
  QString closedReason() const override;
  void onOtherReply(const GamePacket& packet) override;

  // Waits for a throw or a settlement that is still being shown.
  Task EndEvent();
  void showPoints() const;

  Label txtPointUser = part("points");
  Callback<bool> handBack;
  bool isEnd = false;  // the event takes no more stakes
  TaskHandle leaving;
  bool isEndEvent = false;  // the event ended before the game could hand back: the lobby says so
};

}  // namespace veska
