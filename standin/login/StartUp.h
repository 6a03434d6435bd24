// What a client asks before anyone signs in: the configuration script and the initialisation.
#pragma once

#include "standin/StandIn.h"

namespace veska::standin {

class StartUp : public Feature {
 public:
  explicit StartUp(StandIn& server);

  // The God of Gamblers, whose clan is the master clan.
  Account& master();

 private:
  void initialise(WebCall& call);
};

}  // namespace veska::standin
