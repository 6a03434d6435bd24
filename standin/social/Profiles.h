// What a player may change of their own account: details, avatar, password, name and referrer.
#pragma once

#include "standin/StandIn.h"

namespace veska::standin {

class Profiles : public Feature {
 public:
  static constexpr Money kRenameFee = 500'000;
  static constexpr Money kReferralChips = 200'000;

  explicit Profiles(StandIn& server);

 private:
  void update(WebCall& call);
  void changePassword(WebCall& call);
  void rename(WebCall& call);
  void enterReferrer(WebCall& call);
};

}  // namespace veska::standin
