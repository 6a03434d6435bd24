// The news pictures of the home screen, each with a page to read, and the list of the service's events.
#pragma once

#include "standin/StandIn.h"

namespace veska::standin {

class EventNews : public Feature {
 public:
  explicit EventNews(StandIn& server);

 private:
  void listPages(WebCall& call);
};

}  // namespace veska::standin
