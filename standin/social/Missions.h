// The missions of missions.json, measured on the account as it is, and their rewards.
#pragma once

#include "standin/StandIn.h"

namespace veska::standin {

class Missions : public Feature {
 public:
  explicit Missions(StandIn& server);

 private:
  void list(Command& command);
  void claim(Command& command);
  int progress(Account& account, const Json& mission);
  bool isClaimed(Account& account, const Json& mission) const;
  QString claimMark(const Json& mission) const;
};

}  // namespace veska::standin
