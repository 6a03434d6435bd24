// The leaders among all accounts, bots included, by chips, gems, VIP points and estate.
#pragma once

#include "standin/StandIn.h"

namespace veska::standin {

class Rankings : public Feature {
 public:
  explicit Rankings(StandIn& server);

 private:
  void rankBy(const QString& path, std::function<Money(Account&)> score);
};

}  // namespace veska::standin
