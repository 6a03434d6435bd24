/*
 * Shows the table of VIP levels, built anew at each opening from the level data and the player's
 * own level. MoDanhSachVip fills the list before the popup appears, and the popup's close callback
 * leads to DongDanhSachVip, which empties the list again and hides it.
 */
#include "social/vip/VIP_Controll.h"

#include "core/state/DataHelper.h"
#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "engine/Markup.h"

namespace veska {
namespace {

QString amount(const QString& text) { return Utilities::GetStringMoneyByLong(parseLong(text).value_or(0)); }

void drawLevel(const Node& row, int level, const GoiVip& vip) {
  // Strictly above: for a player at level 3, row 4 is ahead, row 3 is own and row 2 is neither.
  const bool ahead = level > myInfo().MY_ID_VIP;
  row.set("own", level == myInfo().MY_ID_VIP);
  row.set("ahead", ahead);

  const QString requirement = "VIP Point: " + escapeMarkup(vip.MinPoint);
  Label(row.part("requirement")).setColouredText(ahead ? "<color=#928282FF>" + requirement + "</color>" : requirement);
  Label(row.part("name")).setText(vip.TenVIP);
  Label(row.part("once")).setText(amount(vip.ThuongDatMoc));
  Label(row.part("daily")).setText(amount(vip.ThuongNgay));
  Label(row.part("percent")).setText(amount(vip.ThuongPhanTram) + " %");
}

}  // namespace

VIP_Controll::VIP_Controll(Node root) : Component(root) {
  Popup(root).onClose([this] { DongDanhSachVip(); });
}

void VIP_Controll::MoDanhSachVip() {
  Content.clear();
  for (const auto& [level, vip] : dataHelper().DicVipData) {
    Content.add([=](const Node& row) { drawLevel(row, level, vip); });
  }
  Content.scrollToStart();
  TxtVip.setText(myInfo().GetVipName());
  Popup(root).open();
}

void VIP_Controll::DongDanhSachVip() {
  Content.clear();
  root.hide();
}

}  // namespace veska
