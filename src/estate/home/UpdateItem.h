// The panel that upgrades an owned item for gems, or repairs a damaged one for chips.
#pragma once

#include "core/state/EstateItems.h"
#include "core/ui/PopupAlertManager.h"
#include "shop/Settlement.h"

namespace veska {

class UpdateItem : public Component {
 public:
  explicit UpdateItem(Node root);

  void Init(const My_Item_SoHuu& owned);
  // Opens the repair ("sửa").
  void Init_SuaSanPham(const My_Item_SoHuu& owned);

  // The item as it now is, and what to tell the player.
  Callback<const My_Item_SoHuu&, const QString&> onImproved;
  Callback<> onBack;

 private:
  void open(const My_Item_SoHuu& owned, std::int64_t level, Money price, bool repairing);
  void upgrade();
  void repair();
  Callback<const Settlement&> outcome(const QString& notice);

  Popup popup = root;
  Label TxtMau = part("healthLine");  // "máu" is health
  PopupAlertManager& alert = attachTo<PopupAlertManager>(root.create("core/ui/PopupAlertManager.qml"));
  QString MyId_Rieng;    // the owned item's id
  Money GiaNangCap = 0;  // the price: gems for an upgrade, chips for a repair
};

}  // namespace veska
