// The buy panel of the estate and of the item shop: shows one house, shop, car or skin and buys it.
#pragma once

#include "core/state/EstateItems.h"
#include "core/state/Skins.h"
#include "core/ui/PopupAlertManager.h"
#include "estate/cells/SkinFigure.h"
#include "shop/Settlement.h"

namespace veska {

class TestItemInHome : public Component {
 public:
  static constexpr auto kScene = "estate/TestItemInHome.qml";

  explicit TestItemInHome(Node root);

  void Show(const My_Item& item);
  void Show(const Skin_info& skin);

  // The panel has closed, and the balances and what the player owns are up to date. The host says so.
  Callback<const QString& /*kind*/> onItemBought;
  Callback<> onSkinBought;

 private:
  struct Offer {
    QString id;
    Money chips = 0;
    Money gems = 0;
    bool isSkin = false;
  };

  void open(const Offer& shown);
  void MuaBangChip();
  void MuaBangGem();
  void buy(const QString& currency);
  void showOutcome(const Offer& bought, const Settlement& result);
  void ThongBaoLoi(const QString& msg);

  Popup popup = root;
  Label TxtInfoItem = part("description");
  SkinFigure& figure = attach<SkinFigure>("figure");
  PopupAlertManager& alert = attachTo<PopupAlertManager>(root.create("core/ui/PopupAlertManager.qml"));
  Offer offer;
};

}  // namespace veska
