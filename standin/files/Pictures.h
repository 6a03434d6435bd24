// The pictures that every screen needs: avatars, borders, clan logos and the notice.
#pragma once

#include "standin/StandIn.h"

namespace veska::standin {

class Pictures : public Feature {
 public:
  explicit Pictures(StandIn& server);
};

}  // namespace veska::standin
