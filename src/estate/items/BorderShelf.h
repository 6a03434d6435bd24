// The item shop's list of avatar borders, and the box that buys one.
#pragma once

#include "core/state/ShopItems.h"
#include "core/ui/PopupAlertManager.h"
#include "shop/Settlement.h"

namespace veska {

class BorderShelf : public Component {
 public:
  BorderShelf(Node root, Popup box, PopupAlertManager& alert);

  // Lists the borders that the player lacks. A bought one stays listed until this runs again.
  void InitPanelBuyBorAvatar();

  Callback<> onBought;

 private:
  struct Offer {
    int id = 0;
    int vip = 0;
    bool byGem = false;
    Money price = 0;

    static std::optional<Offer> of(const BoderAvatar& border);
    QString priceText() const;
  };

  void addRow(const Offer& offer);
  void MoPanelMua(const Offer& offer);
  void BtnMuaClick(const Offer& offer);
  // The status with which the service would refuse, if it would.
  static std::optional<int> Check(const Offer& offer);
  void RspBuyBorder(const Offer& offer, const Settlement& result);
  void explainRefusal(const Offer& offer, int status);

  List list = root;
  Popup PanelMua;
  PopupAlertManager& alert;
};

}  // namespace veska
