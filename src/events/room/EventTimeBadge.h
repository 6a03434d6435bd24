// Where the event is offered outside its own screen, a badge that counts down to its start. It asks
// the game server for the time itself, once, when it is made.
#pragma once

#include "core/net/GamePacket.h"
#include "core/ui/TimeCountDownController.h"

namespace veska {

class EventTimeBadge : public Component {
 public:
  // `root` stays shown; its part "eventClock" is the badge, hidden until the time is known.
  explicit EventTimeBadge(Node root);

 private:
  void OnSFSResponse(const GamePacket& packet);

  TimeCountDownController& clock = attach<TimeCountDownController>("eventClock");
};

}  // namespace veska
