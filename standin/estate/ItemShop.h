// Sells avatar borders, name colours and protective items. Some bots hold a protective item for good.
#pragma once

#include "standin/StandIn.h"

namespace veska::standin {

struct Sale;

class ItemShop : public Feature {
 public:
  explicit ItemShop(StandIn& server);

 private:
  void buyBorder(WebCall& call);

  void buyColour(WebCall& call);
  Json colouredNames(const char* nameKey, bool withIds);

  void buyProtection(WebCall& call);
  void grantProtection(int days, Sale& sale);
  // Returns the news for the buyer.
  QString protect(Account& account, const Json& item, int days);
  void listProtected(WebCall& call);
};

}  // namespace veska::standin
