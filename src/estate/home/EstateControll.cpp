/*
 * Links the map, side panel, item lists and the buy and upgrade panels of the estate. A tapped
 * slot is kept in slotToChange and its kind fills the list; from there a row places an owned thing
 * in that slot, improves it or opens the purchase. Finished purchases and improvements come back
 * through onBought and onImproved, which refresh what is shown. The history takes a separate path
 * and opens only when its packet arrives.
 */
#include "estate/home/EstateControll.h"

#include "core/net/Messages.h"
#include "core/net/SFS.h"
#include "estate/EstateData.h"
#include "estate/cells/Cells.h"

namespace veska {
namespace {

constexpr auto kHistoryCommand = "pirateAttackHistory";
constexpr auto kCheckYourStore = "\nMời bạn kiểm kho.";

QString listTitle(const QString& kind) { return kind == kHouse ? "Nhà" : kind == kShop ? "Cửa hàng" : "Xe"; }

}  // namespace

EstateControll::EstateControll(Node root) : Component(root) {
  onClick("back", [this] { BtnBackOnClick(); });
  historyButton.onClick([this] { BtnLichSuOnClick(); });
  PanelScroll.hideOnClose();
  ScrollLichSu.onClose([this] { ClosePnaelLichSu(); });
  Mad.onSlotTap({this, &EstateControll::chooseSlot});
  PanelBuyItem.onItemBought = {this, &EstateControll::onBought};
  PaneUpdate.onImproved = {this, &EstateControll::onImproved};
  // The list was only hidden, so its rows are still there to go back to.
  PaneUpdate.onBack = {this, [this] { PanelScroll.open(); }};
  listen(Tag::GameController, &EstateControll::OnSFSResponse);
}

void EstateControll::open() {
  Mad.Init();
  side.InitLEFT();
  root.bringToFront();
  root.show();
}

void EstateControll::BtnBackOnClick() {
  side.saveChoices();
  root.hide();
  redrawHeader();
}

void EstateControll::chooseSlot(int slot) {
  slotToChange = slot;
  OpenItemScroll(kindOfSlot(slot));
}

void EstateControll::OpenItemScroll(const QString& kind) {
  itemRows.clear();
  for (const My_Item_SoHuu& owned : dataHelper().Array_DuLieuSoHuu())
    if (owned.type == kind) addOwnedRow(owned);
  // Things already owned are not filtered out here; only the default house is skipped.
  for (const auto& [id, item] : catalogueOf(kind))
    if (id != kDefaultHouseId) addLockedRow(item);
  itemRows.scrollToStart();
  PanelScroll.setTitle(listTitle(kind));
  PanelScroll.open();
}

void EstateControll::addRow(const My_Item& item, std::int64_t level, Money revenue, const List::Fill& more) {
  // Captures by copy: item and more are references that may be gone by the time the list fills the
  // row.
  itemRows.add([=](const Node& row) {
    showEstateItem(row, item, revenue);
    Label(row.part("level")).setText(QString("Level %1").arg(level));
    more(row);
  });
}

void EstateControll::addOwnedRow(const My_Item_SoHuu& owned) {
  const My_Item item = catalogueOf(owned.type).value(owned.idTong);
  const bool damaged = owned.MauHienTai < owned.MauTong;
  // Damage counts first: 40 of 100 health offers the repair even at the top level. An undamaged
  // thing at level 3 can be upgraded only if the table has a key 4.
  const bool improvable = damaged || dataHelper().PhanTramDeNangCapSanPham.contains(static_cast<int>(owned.Level + 1));
  // Level 0 earns as level 1.
  addRow(item, owned.Level, revenueAt(item, owned.type, std::max<std::int64_t>(owned.Level, 1)),
         [=, this](const Node& row) {
           row.set("owned", true);
           row.set("inUse", owned.InMad);
           Gauge(row.part("health")).setFill(healthShare(owned.MauHienTai, owned.MauTong));
           Button(row.part("use")).onClick([this, id = owned.idRieng] {
             PanelScroll.hide();
             // slotToChange is read at the tap, not when the row is made, so it is the slot chosen
             // last.
             Mad.place(slotToChange, id, {&side, &EstateSidePanel::CapNhatLEFT});
           });
           const Button improve = row.part("improve");
           improve.setText(damaged ? "Sửa" : "Nâng cấp");
           improve.show(improvable);
           improve.onClick([this, owned, damaged] {
             PanelScroll.hide();
             damaged ? PaneUpdate.Init_SuaSanPham(owned) : PaneUpdate.Init(owned);
           });
         });
}

void EstateControll::addLockedRow(const My_Item& item) {
  addRow(item, 0, item.Revenue_chip, [this, item](const Node& row) {
    row.set("owned", false);
    row.set("inUse", false);
    showPrices(row, item.gem, item.chip);
    Button(row).onClick([this, item] { PanelBuyItem.Show(item); });
  });
}

void EstateControll::onBought(const QString& kind) {
  // A reply that comes after the player has left is paid and recorded, and shown by nothing: the next
  // opening draws the estate afresh.
  if (!root.active()) return;
  side.CapNhatLEFT();
  OpenItemScroll(kind);
  alert.Show(QString("Giao dịch thành công!") + kCheckYourStore);
}

void EstateControll::onImproved(const My_Item_SoHuu& owned, const QString& notice) {
  if (!root.active()) return;
  side.CapNhatLEFT();
  Mad.Init();
  // A thing in use shows its change on the map just redrawn, so the list closes; one in store is
  // shown again in its list, with a notice to look there.
  if (owned.InMad) {
    PanelScroll.hide();
    return alert.Show(notice);
  }
  OpenItemScroll(owned.type);
  alert.Show(notice + kCheckYourStore);
}

void EstateControll::BtnLichSuOnClick() {
  if (ScrollLichSu.active()) return ClosePnaelLichSu();
  // Only asks; the popup opens in OnSFSResponse.
  SFS::Instance().SendZoneRequest(GamePacket(kHistoryCommand));
}

void EstateControll::ClosePnaelLichSu() {
  historyRows.clear();
  ScrollLichSu.hide();
}

void EstateControll::OnSFSResponse(const GamePacket& packet) {
  if (packet.cmd != kHistoryCommand) return;
  // Two taps before the first answer can bring two packets, and without this the second would
  // double the rows.
  historyRows.clear();
  for (const ParamObject& attack : packet.GetObjects("history")) {
    historyRows.add([=](const Node& row) {
      Label(row.part("name")).setText(attack.GetString("attackerName"));
      Label(row.part("time")).setText("Thời gian: " + attack.GetString("createdDate"));
      Label(row.part("item")).setText("Bắn Phá: " + attack.GetString("assetName"));
    });
  }
  ScrollLichSu.open();
  // Above the list, so that it closes it again.
  historyButton.bringToFront();
}

}  // namespace veska
