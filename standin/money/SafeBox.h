// The safe box: chips kept apart behind a secret, with a few transactions a day for VIP players.
#pragma once

#include "standin/StandIn.h"

namespace veska::standin {

class SafeBox : public Feature {
 public:
  explicit SafeBox(StandIn& server);

 private:
  void describe(WebCall& call);
  void createSecret(WebCall& call);
  void resetSecret(WebCall& call);
  void deposit(Command& command);
  void withdraw(Command& command);
  // Moves chips into the box, or out of it when negative.
  void transact(Command& command, Money chips, const QString& successText);
  int turnsLeft(Account& account) const;
};

}  // namespace veska::standin
