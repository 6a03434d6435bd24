/*
 * Runs the profile popup: the tabs pick one of four pages, and the details, looks and safe box are
 * handled by their own components. Init() hands the host's callbacks to those parts, so it belongs
 * before the first Show(). Show() reloads the popup from myInfo() and starts on the details;
 * Hide() puts the tabs back there for the next time.
 */
#include "social/profile/PopupInfomationManager.h"

#include "core/net/SFS.h"
#include "core/state/DataHelper.h"
#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "core/ui/AlertController.h"
#include "core/ui/PopupTweens.h"

namespace veska {

using Utilities::GetStringMoneyByLong, Utilities::GetStringVipPointByLong;

PopupInfomationManager::PopupInfomationManager(Node root) : Component(root) {
  ToggleThongTin.onSelect([this] { MoThongTin(); });
  ToggleVip.onSelect([this] { MoVIP(); });
  ToggleAvatar.onSelect([this] { MoAvatar(); });
  ToggleKetSat.onSelect([this] { MoKET(); });
  // Goes through the toggle, so the selected tab and its page change together.
  onClick("changeAvatar", [this] { ToggleAvatar.setOn(); });
  onClick("openReferral", [this] { OpenPanelRef(); });
  onClick("logOut", [this] { LogOutOnClick(); });
  looks.onCancel = {this, [this] { ToggleThongTin.setOn(); }};

  part("changeAvatar").show(GameHelper::savedLoginType() != LoginType::Facebook);
  part("openReferral").show(myInfo().OPEN_REF_MODULE != 0);
  ToggleKetSat.show(gameHelper().EnablePayment);
}

void PopupInfomationManager::Init(const Host& host) {
  panel.onClose(host.closeClick);
  onClick("topUp", host.shopClick);
  details.onSaved = host.saveClick;
  looks.onBorderChosen = host.ShowBorAvatar;
}

void PopupInfomationManager::Show() {
  const MyInfo& me = myInfo();
  Label(part("playerName")).setText(me.NAME);
  Label(part("vipName")).setText(me.MY_VIP);
  Picture(part("vipBadge")).setSprite(DataHelper::GetVip(me.VIPPOINT));
  avatar.showMe();
  refresh();
  details.fill();
  // Opens the page only; Hide() is what puts the toggle back.
  MoThongTin();
  DoOpen(*this, panel);
}

void PopupInfomationManager::Hide() {
  ToggleThongTin.setOn();
  MoThongTin();  // also when that tab was on: no password stays in its input
  DoClose(*this, panel);
}

void PopupInfomationManager::refresh() {
  Label(part("ownChips")).setText(GetStringMoneyByLong(myInfo().CHIP()));
  Label(part("ownGold")).setText(GetStringMoneyByLong(myInfo().GOLD));
  looks.refresh();
}

void PopupInfomationManager::showPage(const Node& page) {
  for (const Node& each : {details.root, PanelVip, looks.root, PanelKET}) each.show(each == page);
}

void PopupInfomationManager::MoThongTin() {
  showPage(details.root);
  details.showDetails();
}

void PopupInfomationManager::MoVIP() {
  showPage(PanelVip);
  DuLieuTapVip();
}

void PopupInfomationManager::MoAvatar() {
  showPage(looks.root);
  looks.open();
}

void PopupInfomationManager::MoKET() {
  // Hidden before the page appears, so an earlier visit's contents do not show before
  // KiemTraKetSat() runs.
  KetSat.root.hide();
  showPage(PanelKET);
  KetSat.KiemTraKetSat();
}

void PopupInfomationManager::DuLieuTapVip() {
  const MyInfo& me = myInfo();
  // An unknown VIP id gives an empty level, whose texts then count as 0.
  const GoiVip level = dataHelper().DicVipData.value(me.MY_ID_VIP);
  const auto number = [](const QString& text) { return parseLong(text).value_or(0); };
  const auto write = [this](const char* label, const QString& text) { Label(PanelVip.part(label)).setText(text); };
  const Money min = number(level.MinPoint), max = number(level.MaxPoint);

  write("level", me.MY_VIP);
  write("nextLevel", me.MY_NEXT_VIP);
  write("minPoints", GetStringVipPointByLong(min));
  write("maxPoints", GetStringVipPointByLong(max));
  write("points", "VIP POINT: " + GetStringVipPointByLong(me.MY_VIP_COLLECT));
  write("benefits", "Quyền lợi của " + me.MY_VIP);
  const auto aboveMin = [min](Money points) { return static_cast<float>(points) - static_cast<float>(min); };
  // The fill is the share of the way from min to max: with 1000, 3000 and 1500 points it is 500 /
  // 2000 = 0.25. Equal bounds, as in an empty level, give 0 instead of a division by zero.
  Gauge(PanelVip.part("progress")).setFill(max > min ? aboveMin(me.MY_VIP_COLLECT) / aboveMin(max) : 0);

  // Without a VIP level (id 0 or less) the reward lines are written as empty text, which also
  // wipes those of an earlier level.
  const auto writeReward = [&](const char* label, const QString& text) { write(label, me.MY_ID_VIP > 0 ? text : ""); };
  writeReward("once",
              "Nhận ngay " + GetStringMoneyByLong(number(level.ThuongDatMoc)) + " Chip khi đặt mốc " + me.MY_VIP);
  writeReward("daily", "Nhận " + GetStringMoneyByLong(number(level.ThuongNgay)) + " Chip mỗi ngày");
  writeReward("percent",
              "Tặng thêm " + GetStringVipPointByLong(number(level.ThuongPhanTram)) + " % Chip mỗi lần nạp Chip");
}

void PopupInfomationManager::OpenPanelRef() {
  // Asked again at the click, because the constructor settled the button's visibility once and the
  // setting may have changed since.
  if (myInfo().OPEN_REF_MODULE == 0) return AlertController::api().showAlert("Tính Năng Tạm Đóng Để Bảo Trì");
  PanelRef->open();
}

void PopupInfomationManager::LogOutOnClick() {
  myInfo().forgetChatRooms();
  SFS::Instance().LogOut();
  DataHelper::ClearData_TaiSan();
}

}  // namespace veska
