/*
 * Fills one panel for either of two jobs, an upgrade paid in gems or a repair paid in chips, and
 * sends the matching request. Both entry points end in open(), which stores the owned item's id
 * and the price; the two button handlers read those fields later, so an entry point has to run
 * before a tap means anything. A balance below the price stops the tap with a notice and no
 * request. Once paid, the panel hides and onImproved passes the item on.
 */
#include "estate/home/UpdateItem.h"

#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "core/web/API.h"
#include "engine/Markup.h"
#include "estate/EstateData.h"
#include "estate/cells/Cells.h"

namespace veska {

using Utilities::GetStringMoneyByLong;

UpdateItem::UpdateItem(Node root) : Component(root) {
  onClick("gems", [this] { upgrade(); });
  onClick("chips", [this] { repair(); });
  popup.onClose([this] {
    popup.hide();
    onBack();
  });
}

void UpdateItem::Init(const My_Item_SoHuu& owned) {
  // An upgrade is priced and described for the level after the present one: an item at level 3
  // shows the ratio, health and revenue of level 4. A repair passes the level unchanged.
  const std::int64_t level = owned.Level + 1;
  const float ratio = dataHelper().PhanTramDeNangCapSanPham.value(static_cast<int>(level));
  TxtMau.setText("Lượng Máu tăng từ " + GetStringMoneyByLong(owned.MauHienTai) + " ===>> " +
                 GetStringMoneyByLong(TongGiaTri_CuaSanPham_TaiLevel(owned.idTong, level)) + " máu");
  open(owned, level, upgradeGems(catalogueOf(owned.type).value(owned.idTong), owned.type, ratio), false);
}

void UpdateItem::Init_SuaSanPham(const My_Item_SoHuu& owned) {
  Gauge(part("health")).setFill(healthShare(owned.MauHienTai, owned.MauTong));
  open(owned, owned.Level, repairChips(owned.MauHienTai, owned.MauTong), true);
}

void UpdateItem::open(const My_Item_SoHuu& owned, std::int64_t level, Money price, bool repairing) {
  MyId_Rieng = owned.idRieng;
  GiaNangCap = price;
  const My_Item item = catalogueOf(owned.type).value(owned.idTong);
  showEstateItem(root, item, revenueAt(item, owned.type, level));
  Label(part("level")).setNumber(level);
  // The two buttons are named for their currency, so "chips" is the repair and "gems" the upgrade,
  // as in the constructor.
  Button(part(repairing ? "chips" : "gems")).setText(GetStringMoneyByLong(price));
  root.set("repairing", repairing);
  popup.open();
}

void UpdateItem::upgrade() {
  if (myInfo().GEM < GiaNangCap) return alert.Show("Bạn không đủ GEM nâng cấp vật phẩm này");
  API::Instance().RequesNangCapVatPham(MyId_Rieng, settleAndRecord(recordUpgrade, outcome("Nâng Cấp Thành Công!")));
}

void UpdateItem::repair() {
  if (myInfo().CHIP() < GiaNangCap) return alert.Show("Bạn không đủ CHIP sửa vật phẩm này");
  API::Instance().RequesSuaChuaVatPham(MyId_Rieng, settleAndRecord(recordRepair, outcome("Sửa vật phẩm Thành Công!")));
}

// The id is copied when the request is made, because MyId_Rieng changes if the panel opens for
// another item before the reply arrives.
Callback<const Settlement&> UpdateItem::outcome(const QString& notice) {
  return {this, [this, notice, id = MyId_Rieng](const Settlement& result) {
            if (!result.paid) {
              if (root.active()) alert.Show(escapeMarkup(result.reply.failureText()));
              return;
            }
            popup.hide();
            onImproved(dataHelper().DuLieuSoHuu_V2.value(id), notice);
          }};
}

}  // namespace veska
