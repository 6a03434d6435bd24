// The price lists of chips and gems, and what their packages grant. An SMS goes to no stand-in, so it pays nothing.
#pragma once

#include "standin/shop/Payments.h"

namespace veska::standin {

class TopUpShop : public Feature {
 public:
  explicit TopUpShop(StandIn& server);

 private:
  struct Goods;

  void sell(const Goods& goods);
};

}  // namespace veska::standin
