// Lists, pays out and deletes the letters that postLetter() files.
#pragma once

#include "standin/StandIn.h"

namespace veska::standin {

class Inboxes : public Feature {
 public:
  explicit Inboxes(StandIn& server);

 private:
  void greet(Account& account, Json& signInReply);
  void list(WebCall& call);
  void remove(WebCall& call);
  void collect(Command& command);
};

}  // namespace veska::standin
