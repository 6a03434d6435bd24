// What a player owns and belongs to, as a client asks after the sign-in and on entering a room.
#pragma once

#include "standin/StandIn.h"

namespace veska::standin {

class Belongings : public Feature {
 public:
  explicit Belongings(StandIn& server);

 private:
  void listBorders(WebCall& call);
  void chooseBorder(WebCall& call);
  void tellClan(WebCall& call);
};

}  // namespace veska::standin
