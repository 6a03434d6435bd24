// The shop of real goods: their stock, their pictures and each account's orders.
#pragma once

#include "standin/StandIn.h"

namespace veska::standin {

class GoodsShop : public Feature {
 public:
  explicit GoodsShop(StandIn& server);

 private:
  // The catalogue's entry, less what has been sold since.
  Json wareNamed(const std::string& id);
  void listWares(WebCall& call);
  void takeOrder(WebCall& call);
};

}  // namespace veska::standin
