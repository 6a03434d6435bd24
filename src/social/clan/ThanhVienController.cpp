/*
 * Lists the clan's members or its open requests for aid in one container, and carries out what a
 * leader does to the row tapped. showList sets the mode and asks the server; onList adds the rows
 * and takes the leaders, from which the roles and the action menu are worked out. A tap stores
 * curUserIdClick, which the menu's commands and the aid form then send. Rows and roles change on
 * the server's reply, not on the press. The menu, the estate view and the aid form are made on
 * demand, so closing code first asks whether they exist.
 */
#include "social/clan/ThanhVienController.h"

#include "core/net/CommandKey.h"
#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "social/clan/ClanRequests.h"

namespace veska {
namespace {

using namespace CommandKey;

}  // namespace

MemberEstate::MemberEstate(Node root) : Component(root) {
  const Popup popup(root);
  popup.hideOnClose();
  // The handler captures the node itself and not this component, since hiding the root is all it
  // does.
  popup.onTouchOutside([root] { root.hide(); });
}

void MemberEstate::show(const QString& userId) {
  root.show();
  map.XemTaiSan(userId);
}

ThanhVienController::ThanhVienController(Node root) : Component(root) {}

// The parts are given by position: the list, its cover, then promote, demote, kick and aid. The
// cover is looked up beside the list, not inside it.
ThanhVienController::ActionMenu ThanhVienController::findActionMenu() const {
  const Node list = part("ActionList");
  return {list,
          part("BgAlpha"),
          list.part("BtnNangCap"),
          list.part("BtnGiangCap"),
          list.part("BtnKickMember"),
          list.part("BtnHelpMember")};
}

// Bound once for all rows: each handler uses curUserIdClick as it stands when pressed, so the menu
// needs no rebinding for another member.
void ThanhVienController::bindActionMenu(const ActionMenu& made) {
  made.promote.onClick([this] { act(UPGRADE_DEPUTY); });
  made.demote.onClick([this] { act(DOWN_GRADE_DEPUTY); });
  made.kick.onClick([this] { act(KICK_MEMBER_BANG_HOI); });
  made.aid.onClick([this] { ShowHelpMember(); });
  onClick("ActionList/BtnXemTaiSan", [this] { XemTaiSan(); });
  Button(made.cover).onClick([this] { CloseActionList(); });
}

void ThanhVienController::showList(Mode mode) {
  typeShowMember = mode;
  // The menu, the estate view and the aid form belong to a member of the old list, so they close
  // before it goes.
  CloseActionList();
  hideEstate();
  hideHelpMember();
  container.clear();
  // Cleared together with the container, because its entries point at rows there.
  LstThanhVien.clear();
  sendToClan(mode == Members ? GET_LIST_THANH_VIEN : GET_LIST_THANH_VIEN_CUU_TRO);
}

void ThanhVienController::OnChatResponse(const GamePacket& packet) {
  const QString& cmd = packet.cmd;
  if (cmd == GET_LIST_THANH_VIEN) {
    onList(packet, "members");
  } else if (cmd == GET_LIST_THANH_VIEN_CUU_TRO) {
    onList(packet, "requesthelps");
  } else if (cmd == UPGRADE_DEPUTY) {
    // The texts are, in order, for a failure, for the owner who gave the order and for the member
    // concerned.
    onPromotion(packet, "Thăng Chức Thất Bại", "Thăng Chức Thành Công", "Bạn Đã Được Thăng Cấp Thành Bang Phó!");
  } else if (cmd == DOWN_GRADE_DEPUTY) {
    onPromotion(packet, "Giáng Chức Thất Bại", "Giáng Chức Thành Công", "Bạn Bị Được Giáng Cấp Từ Bang Chủ!");
  } else if (cmd == KICK_MEMBER_BANG_HOI) {
    onKick(packet);
  } else if (cmd == REJECT_CUU_TRO) {
    onRejectHelp(packet);
  } else if (cmd == HELP_MEMBER_BANGHOI) {
    onHelp(packet);
  }
}

// Rows add up: only showing a list anew clears them.
void ThanhVienController::onList(const GamePacket& packet, const char* array) {
  // Taken before the rows are added, because each row shows the role that `leaders` gives its
  // member.
  leaders = ClanLeaders::from(packet.param);
  // The command of the reply decides how its rows look, not the mode now chosen.
  const bool aidRequests = packet.cmd == GET_LIST_THANH_VIEN_CUU_TRO;
  for (const ParamObject& entry : packet.GetObjects(array)) {
    const ClanMemberEntry member = ClanMemberEntry::parse(entry);
    const List::Entry row = addRow(member, aidRequests);
    // Only aid requests are remembered by row, since they are taken out one at a time once refused
    // or granted.
    if (aidRequests) LstThanhVien.push_back({member.userId, row});
  }
}

List::Entry ThanhVienController::addRow(const ClanMemberEntry& member, bool aidRequest) {
  return container.add([=, this](const Node& row) {
    // Only a request for aid can be turned down, so the button is hidden in the member list.
    row.part("BtnTuChoi").show(aidRequest);
    Label(row.part("txtChucvu")).setText(roleName(leaders.roleOf(member.userId)));
    Label(row.part("txtTen")).setText(member.username);
    Label(row.part("txtDongGop"))
        .setText(member.contribute == 0 ? "0" : Utilities::GetStringMoneyByLongBigSmall(member.contribute));
    Label(row.part("txtVip")).setText("Vip" + QString::number(member.vip));
    Button(row.part("ItemThanhVienBangHoi")).onClick([this, id = member.userId] { OnClickMenuAction(id); });
    // Just sends the refusal; the row goes in onRejectHelp when the server confirms it.
    Button(row.part("BtnTuChoi")).onClick([id = member.userId] {
      sendToClan(GamePacket(REJECT_CUU_TRO).Put("memberid", id));
    });
  });
}

// Opens or closes the menu for the tapped member and offers what the player's role allows. An
// owner who taps a deputy in the member list gets demote, kick and aid; a deputy who taps a plain
// member there gets just kick.
void ThanhVienController::OnClickMenuAction(const QString& userId) {
  const ClanRole role = leaders.roleOf(myInfo().ID);
  const ClanRole tapped = leaders.roleOf(userId);
  const bool owner = role == ClanRole::Owner;
  const bool deputy = role == ClanRole::Deputy;
  const bool aidList = typeShowMember == AidRequests;
  const ActionMenu& actions = *menu;
  actions.promote.show(owner && tapped == ClanRole::Member && !aidList);
  actions.demote.show(owner && tapped == ClanRole::Deputy && !aidList);
  // An owner may remove anyone but themselves, a deputy only plain members, and nobody can do it
  // from the aid list.
  actions.kick.show(((owner && userId != myInfo().ID) || (deputy && tapped == ClanRole::Member)) && !aidList);
  // An owner may give aid from either list; a deputy only from the aid list, and not to the owner.
  actions.aid.show(owner || (deputy && tapped != ClanRole::Owner && aidList));
  // Each tap flips the menu, so a second one closes it. The cover is flipped alike so that the two
  // stay together.
  actions.list.show(!actions.list.active());
  actions.cover.show(!actions.cover.active());
  curUserIdClick = userId;
}

void ThanhVienController::CloseActionList() {
  // A menu that was never opened is not made just to be hidden.
  const ActionMenu* made = menu.ifMade();
  if (!made) return;
  made->list.hide();
  made->cover.hide();
}

// No confirmation: the server judges.
void ThanhVienController::act(const char* command) {
  // Closing leaves curUserIdClick alone, so the command below still names the tapped member.
  CloseActionList();
  sendToClan(GamePacket(command).Put("memberid", curUserIdClick));
}

void ThanhVienController::XemTaiSan() { estate->show(curUserIdClick); }

void ThanhVienController::hideEstate() {
  // Hides the view if there is one, without creating it.
  if (const MemberEstate* shown = estate.ifCreated()) shown->root.hide();
}

void ThanhVienController::bindAidForm(const AidForm& form) {
  bindPresets(form.root.part("presets"), [this](Money amount) { AddChipQuyenGop(amount); });
  Button(form.root.part("CuuTroClick")).onClick([this] { CuuTroClick(); });
}

// The times field belongs to VIP clans, which the information may have named only since creation.
void ThanhVienController::ShowHelpMember() {
  Popup(HelpMember->root).open();
  HelpMember->TxtNganKho.setNumber(clanValues().chip);
  HelpMember->Solan.show(clanValues().is_vip_clan == 1);
  // Number and label are reset together, since AddChipQuyenGop adds to the number and CuuTroClick
  // reads the label.
  chipCuuTro = 0;
  HelpMember->TxtChipCuuTro.setText("0");
}

void ThanhVienController::hideHelpMember() {
  if (const AidForm* form = HelpMember.ifCreated()) form->root.hide();
}

void ThanhVienController::AddChipQuyenGop(Money amount) {
  chipCuuTro += amount;
  // Written as plain digits, not as a short money text, because CuuTroClick reads the amount back
  // from this label: 1000 and then 5000 read "6000".
  HelpMember->TxtChipCuuTro.setText(QString::number(chipCuuTro));
}

void ThanhVienController::CuuTroClick() {
  const ClanValues& values = clanValues();
  Money amount = 0;
  const AidForm& form = *HelpMember;
  // The check writes the amount it read into its last argument, which is sent below. A refusal
  // with an empty text stops without an alert.
  if (const auto refusal = ClanChecks::help(form.TxtChipCuuTro.text(), values.min_help, values.max_help, amount)) {
    if (!refusal->isEmpty()) clanAlert(*refusal);
    return;
  }
  GamePacket grant(HELP_MEMBER_BANGHOI);
  grant.Put("memberid", curUserIdClick);
  if (values.is_vip_clan == 1) {
    // An empty field counts as one time, and the 1 is written back so the player sees what is
    // sent.
    if (form.txtSolan.text().isEmpty()) form.txtSolan.setText("1");
    const auto times = ClanChecks::amountOf(form.txtSolan.text());
    // The text may hold more than an int can, so the range is checked before the cast below. Text
    // without a number, or a number out of range, sends nothing.
    if (!times || *times < 0 || *times > std::numeric_limits<int>::max()) return;
    grant.Put("times", static_cast<int>(*times));
  }
  sendToClan(grant.Put("chip", amount));
}

void ThanhVienController::onPromotion(const GamePacket& packet, const char* failed, const char* done,
                                      const char* ownAlert) {
  // A failure is reported before anyone is singled out; after a success only the owner and the
  // member concerned are told and have the list refreshed.
  if (packet.GetInt("status") != 1) return clanAlert(failed);
  const QString& me = myInfo().ID;
  if (packet.GetString("owner") == me) {
    clanAlert(done);
  } else if (packet.GetString("memberid") == me) {
    clanAlert(ownAlert);
  } else {
    return;
  }
  refreshMembers();
}

// A failure is the panel's to report.
void ThanhVienController::onKick(const GamePacket& packet) {
  if (packet.GetInt("status") != 1) return;
  const QString& me = myInfo().ID;
  // The packet names the owner, while the deputies come from the last list received. Other members
  // get neither the alert nor the refresh.
  if (packet.GetString("owner") != me && leaders.deputy != me && leaders.deputy2 != me) return;
  clanAlert("Kick Thành Viên Thành Công");
  refreshMembers();
}

void ThanhVienController::onRejectHelp(const GamePacket& packet) {
  if (packet.GetInt("status") != 1) return clanAlert(packet.GetString("msg"));
  // The row is found by the member in the reply, not by curUserIdClick, which may have moved on.
  removeAidRequest(packet.GetString("memberid"));
}

void ThanhVienController::onHelp(const GamePacket& packet) {
  if (packet.GetInt("status") != 1) return clanAlert(packet.GetString("msg"));
  // The roles come from this reply, so whether the player leads is judged by the newest state;
  // others stop here.
  leaders = ClanLeaders::from(packet.param);
  if (!leaders.leads(myInfo().ID)) return;
  chipCuuTro = 0;
  clanAlert("Cứu Trợ Thành Công!");
  // A reply that does not say what the vault holds now leaves the last known figure.
  if (const auto vault = packet.FindLong("chip")) clanValues().chip = *vault;
  // A form not yet made is filled when it opens.
  if (const AidForm* form = HelpMember.ifCreated()) {
    form->TxtChipCuuTro.setText("0");
    form->TxtNganKho.setNumber(clanValues().chip);
  }
  const QString member = packet.GetString("memberid");
  // Aid given from the member list has no request row, as showList emptied LstThanhVien. The menu
  // and form are then left as they are.
  if (std::ranges::none_of(LstThanhVien, [&](const AidRequestRow& row) { return row.userId == member; })) return;
  removeAidRequest(member);
  CloseActionList();
  hideHelpMember();
}

// Takes the request out of both the container and LstThanhVien; an unknown member changes nothing.
void ThanhVienController::removeAidRequest(const QString& userId) {
  const auto row = std::ranges::find(LstThanhVien, userId, &AidRequestRow::userId);
  if (row == LstThanhVien.end()) return;
  // Must come before the erase, which destroys the entry that `row` points to.
  container.remove(row->row);
  LstThanhVien.erase(row);
}

void ThanhVienController::refreshMembers() {
  // Reloads only while the member list is shown, so a promotion or kick does not replace the aid
  // list being viewed.
  if (typeShowMember == Members) Show();
}

}  // namespace veska
