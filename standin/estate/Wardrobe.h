// Skins and gifts: their catalogues, and owning, buying, wearing and giving them.
// account.section("wardrobe") holds "skins" (ids), "active", "gifts" (id → count) and "points".
#pragma once

#include "standin/StandIn.h"

namespace veska::standin {

class Wardrobe : public Feature {
 public:
  explicit Wardrobe(StandIn& server);

  // The account's section, with every key in place.
  static Json& of(Account& account);

 private:
  void dressBots();
  Account* receiverOf(WebCall& call, const QString& field);

  void listSkins(WebCall& call);
  void tellSkins(WebCall& call, const QString& field);
  void buySkin(WebCall& call);
  void wearSkin(WebCall& call);
  void giveSkin(WebCall& call);

  void listGifts(WebCall& call);
  void tellGifts(WebCall& call);
  void buyGift(WebCall& call);
  void giveGift(WebCall& call);
};

}  // namespace veska::standin
