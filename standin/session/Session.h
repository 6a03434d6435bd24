// The commands of every screen: the keep-alive, the balance and the world chat room.
#pragma once

#include "standin/StandIn.h"

namespace veska::standin {

class Session : public Feature {
 public:
  explicit Session(StandIn& server);

  Room worldChat;
};

}  // namespace veska::standin
