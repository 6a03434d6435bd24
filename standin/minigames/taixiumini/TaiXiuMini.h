// Mini Tài xỉu: the quick dice room that everyone may enter, played for chips.
#pragma once

#include "standin/minigames/taixiumini/LuckyRoom.h"

namespace veska::standin {

class TaiXiuMini : public Feature {
 public:
  explicit TaiXiuMini(StandIn& server);

 private:
  void enter(Command& command);

  LuckyRoom room{server, "taixiumini"};
};

}  // namespace veska::standin
