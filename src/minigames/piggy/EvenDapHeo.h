// The piggy-bank event ("đập heo": smash the pig): the three pigs, the player's hammers and the reward of a smash.
#pragma once

#include "minigames/piggy/DapHeoController.h"
#include "minigames/piggy/ShopPigController.h"
#include "shop/rewards/VideoOffer.h"

namespace veska {

class EvenDapHeo : public Component {
 public:
  static constexpr auto kScene = "minigames/piggy/PanelDapHeo.qml";

  explicit EvenDapHeo(Node root);

 private:
  void showOffers(const QString& text);
  void showMaximums(Pig pig);
  void setHammers(Pig pig, int hammers);
  void colourActions();
  void choose(Pig pig);

  void ClosePanelDap();
  void requestSmash(Pig pig);
  void onSmashReply(Pig pig, const WebReply& reply);
  void showGift(const PigGift& gift);
  void ClosePanelGift() { PanelGift.hide(); }

  void getHammers(Pig pig);
  void XemQuangCao();  // watch a video, for an iron hammer
  void claimIronHammer(const QString& adsKey);
  void onIronHammer(const QString& text);
  // Takes the count of hammers after a purchase or a video.
  void CapNhatBuaSauKhiMua(Pig pig, int hammers);

  Node stallOf(Pig pig) const { return HeoGroup.part(metalOf(pig)); }
  PigOffer& offerOf(Pig pig) { return offers[indexOf(pig)]; }

  Node HeoGroup = part("panel/pigs");
  Node PanelGift = part("panel/gift");
  DapHeoController& PanelDap = attach<DapHeoController>(
      "panel/smash", DapHeoController::Actions{.smashed = method(&EvenDapHeo::requestSmash),
                                               .getHammers = method(&EvenDapHeo::getHammers),
                                               .closeGift = method(&EvenDapHeo::ClosePanelGift)});
  ShopPigController& PanelShop =
      attach<ShopPigController>("hammerShop", root, method(&EvenDapHeo::CapNhatBuaSauKhiMua));
  VideoOffer video{method(&EvenDapHeo::claimIronHammer)};
  PigOffers offers;
};

}  // namespace veska
