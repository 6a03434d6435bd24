/*
 * Switches between the clan's views and hands them the packets of the clan commands. Choosing a
 * tab goes through select, which has the view show its data and then makes it the visible one.
 * Packets pass through the three permanent views first and are then read here for leaving, kicks
 * and saved settings. curToggle remembers the current tab, so that the bar can return to it after
 * the leave button.
 */
#include "social/clan/BanghoiController.h"

#include <QScopedValueRollback>

#include "core/net/CommandKey.h"
#include "core/state/MyInfo.h"
#include "core/ui/AlertController.h"
#include "social/chat/TienIchController.h"
#include "social/clan/ClanRequests.h"

namespace veska {

BanghoiController::BanghoiController(Node root) : Component(root) {
  Popup(part("clan")).onClose([this] { CloseBangHoi(); });
  InfoBang.onSelect([this] { select(Info); });
  Thanhvien.onSelect([this] { select(Members); });
  Choduyet.onSelect([this] { select(Approvals); });
  Cauhinh.onSelect([this] { select(Settings); });
  CuuTro.onSelect([this] { select(AidRequests); });
  BangChien.onSelect([this] { select(ClanWar); });
  LeaveBangHoi.onSelect([this] { askToLeave(); });
  BangChien.show(myInfo().CLAN_WAR_STATUS != 0);

  // Opened from the chat's utilities, the panel serves the members who ask for aid, without its tabs.
  isLoadFromChat = root.parent().name() == TienIchController::kName;
  if (isLoadFromChat) part("clan/Menu").hide();
  listen(Tag::ChatController, &BanghoiController::OnChatResponse);
}

void BanghoiController::onStart() {
  VisibleView(ViewInfo.root);
  ViewInfo.Show();
  // The aid list comes last, so it takes the place of the information view made visible above.
  if (isLoadFromChat) ShowCuuTroFromChatModule();
}

void BanghoiController::ShowCuuTroFromChatModule() {
  // No tab was chosen on this path, so the current one is set by hand. The aid list and the member
  // list share one view.
  curToggle = AidRequests;
  ViewThanhvien.ShowCuuTro();
  VisibleView(ViewThanhvien.root);
}

void BanghoiController::select(Tab tab) {
  // The war tab passes even when it is current, so choosing it again starts its view afresh.
  // returningToTab keeps the setOn in backToCurrentTab from loading the tab a second time.
  if (returningToTab || (tab == curToggle && tab != ClanWar)) return;
  curToggle = tab;
  switch (tab) {
    case Info: ViewInfo.Show(); return VisibleView(ViewInfo.root);
    case Members: ViewThanhvien.Show(); return VisibleView(ViewThanhvien.root);
    case Approvals: ViewChoDuyet.Show(); return VisibleView(ViewChoDuyet.root);
    case Settings: ViewCauHinh->Show(); return VisibleView(ViewCauHinh->root);
    case AidRequests: ViewThanhvien.ShowCuuTro(); return VisibleView(ViewThanhvien.root);
    case ClanWar:
      // A finished war's buttons and countdown must not stay from the last visit.
      ViewBangChien->InitRun();
      ViewBangChien->ShowBangChien();
      return VisibleView(ViewBangChien->root);
  }
}

void BanghoiController::VisibleView(const Node& shown) {
  // A view is shown if its root is the one given and hidden otherwise. ifCreated skips a lazy view
  // that was never opened, so hiding does not build it.
  for (const Node& view : {ViewInfo.root, ViewThanhvien.root, ViewChoDuyet.root}) view.show(view == shown);
  // The views made on first choice.
  if (const CauHinhBang* settings = ViewCauHinh.ifCreated()) settings->root.show(settings->root == shown);
  if (const InfoBangChien* war = ViewBangChien.ifCreated()) war->root.show(war->root == shown);
}

void BanghoiController::askToLeave() {
  AlertController::api().showAlert(
      "Bạn Có Chắc Muốn Rời Khỏi Bang?",
      {this,
       [this] {
         // The panel stays open until the server confirms, so the bar is put back before the
         // request goes; a refusal then finds it on the right tab.
         backToCurrentTab();
         sendToClan(GamePacket(CommandKey::REQUEST_LEAVE_CLAN).Put("clanid", myInfo().CLAN_ID));
       }},
      true, {this, &BanghoiController::backToCurrentTab});
}

// The leave tab is a button in the tab bar: it must not stay chosen. Only the bar goes back; the
// current view stays as it is, and asks nothing again.
void BanghoiController::backToCurrentTab() {
  // curToggle is the index here, so the order must match the numbers of Tab: AidRequests is 4 and
  // picks CuuTro. A new tab needs the same place in both.
  const std::array tabs{InfoBang, Thanhvien, Choduyet, Cauhinh, CuuTro, BangChien};
  // The flag falls back by itself at the end of the scope, so select ignores this one setOn and no
  // later choice.
  const QScopedValueRollback returning(returningToTab, true);
  tabs.at(curToggle).setOn();
}

void BanghoiController::OnChatResponse(const GamePacket& packet) {
  // The views take the packet before it is handled here, because CloseBangHoi below destroys the
  // root they hang on.
  ViewInfo.OnChatResponse(packet);
  ViewThanhvien.OnChatResponse(packet);
  ViewChoDuyet.OnChatResponse(packet);
  const QString& cmd = packet.cmd;
  if (cmd == CommandKey::REQUEST_LEAVE_CLAN) {
    // Only a success that names this player closes the panel; the departure of another member
    // leaves it open.
    if (packet.GetInt("status") != 1 || packet.GetString("memberid") != myInfo().ID) return;
    clanAlert("Rời Bang Thành Công!", {this, &BanghoiController::CloseBangHoi});
  } else if (cmd == CommandKey::KICK_MEMBER_BANG_HOI) {
    if (packet.GetInt("status") != 1) return clanAlert("Kick Thành Viên Thất Bại");
    if (packet.GetString("memberid") == myInfo().ID) CloseBangHoi();
  } else if (cmd == CommandKey::SET_UP_CLAN) {
    if (packet.GetInt("status") != 1) return clanAlert("Cấu Hình Bang Hội Không Thành Công!");
    // The values sent become the clan's only at this point, so a failed save leaves the shared
    // ones untouched.
    confirmSetUpConfig();
    clanAlert("Cấu Hình Bang Hội Thành Công!");
  }
}

}  // namespace veska
