/*
 * Shows the clan's details and lets the player act on them as far as their role goes. Show
 * withdraws the rights and asks for the clan; GetClanInfoRsp then stores the reply, shares it
 * through myInfo() and clanValues(), and sets the tabs and buttons by role. The rule, notice and
 * log panels are made late, so code that may run before that asks ifMade first. The logs share one
 * request path, steered by curTab, curCommand and CurIndex, which have to change together. The
 * contribution form keeps its own amount, while its replies are handled by static methods that
 * need no form.
 */
#include "social/clan/InfoBangHoiController.h"

#include "core/net/CommandKey.h"
#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "core/ui/Scenes.h"
#include "social/clan/ClanRequests.h"

namespace veska {
namespace {

using Utilities::GetStringMoneyByLongBigSmall;

constexpr int kLongestText = 1500;
// Each name is both the request and the command of its reply, so curCommand can hold either and
// OnChatResponse recognizes both.
constexpr auto kAidLog = "requestClanHep";
constexpr auto kContributionLog = "requestClanContribute";

// Asked once, in the constructor of InfoBangHoiController, so the button follows the scene that
// was active when the view was made.
bool contributionsAllowedHere() {
  return isActiveScene(GameScene::HomeSceneV2) || isActiveScene(GameScene::WaitingRoom);
}

}  // namespace

CuuTroController::CuuTroController(Node root) : Component(root) {
  ViewQuyenGop.hideOnClose();
  bindPresets(part("presets"), [this](Money amount) { AddChipQuyenGop(amount); });
  onClick("QuyenGop", [this] { QuyenGop(); });
  resetAmount();
}

void CuuTroController::ShowViewQuyenGop() {
  // Before opening, so an amount picked and then abandoned does not come back.
  resetAmount();
  ViewQuyenGop.open();
}

// Presses add up: 1000 and then 5000 make 6000, which is what QuyenGop sends.
void CuuTroController::AddChipQuyenGop(Money amount) {
  chipCuuTro += amount;
  TxtChipQuyenGop.setText(GetStringMoneyByLongBigSmall(chipCuuTro));
}

void CuuTroController::resetAmount() {
  chipCuuTro = 0;
  TxtChipQuyenGop.setText("0");
}

void CuuTroController::QuyenGop() {
  // The amount is held against the player's balance before it is sent. A refusal returns early and
  // leaves the chosen amount standing.
  if (const auto refusal = ClanChecks::contribution(chipCuuTro, myInfo().CHIP())) return clanAlert(*refusal);
  sendToClan(GamePacket(CommandKey::CONTRIBUTE_CLAN).Put("chip", chipCuuTro));
  // Cleared as soon as it is sent, without waiting for the reply, so a second press does not
  // repeat the same contribution.
  resetAmount();
}

void CuuTroController::XinCuuTro() { sendToClan(CommandKey::REQUEST_CUU_TRO); }

void CuuTroController::XinCuuTroRsp(const GamePacket& packet) {
  if (packet.GetInt("status") == 1) return clanAlert("Đã Gửi Mong Muốn Xin Cứu Trợ Tới Bang Chủ");
  clanAlert(packet.GetString("msg"));
}

// Every member hears of every contribution; only the giver's balance changes.
void CuuTroController::ContributeClanRsp(const GamePacket& packet, const std::function<void(Money)>& showVault) {
  if (packet.GetInt("status") != 1) return clanAlert(packet.GetString("msg"));
  // The vault is updated before the check on the giver, because it changed for every member. A
  // reply without the figure leaves the last one.
  if (const auto vault = packet.FindLong("clan_chip")) {
    clanValues().chip = *vault;
    showVault(*vault);
  }
  if (packet.GetString("memberid") != myInfo().ID) return;
  // A reply that does not state the new balance leaves the known one, and the giver still gets the
  // message.
  if (const auto chips = packet.FindLong("user_chip")) myInfo().setCHIP(*chips);
  clanAlert("Quyên Góp Thành Công " + GetStringMoneyByLongBigSmall(packet.GetLong("chip")) + " Vào Bang");
}

// curCommand starts as the aid log to agree with curTab, which starts as Aid.
InfoBangHoiController::InfoBangHoiController(Node root, RoleTabs tabs)
    : Component(root), tabs(std::move(tabs)), curCommand(kAidLog) {
  BtnQuyenGop.show(contributionsAllowedHere());
  onClick("ShowNoiQuy", [this] { showPanel(&Panels::noiquy); });
  onClick("ShowThongBao", [this] { showPanel(&Panels::thongbao); });
  Button(BtnLichSuCuuTro).onClick([this] { ShowLichSuCuuTro(); });
  Button(BtnXinCuuTro).onClick([] { CuuTroController::XinCuuTro(); });
  Button(BtnQuyenGop).onClick([this] { cuuTro->ShowViewQuyenGop(); });
}

// The values fill Panels by position, so their order must follow the order of its fields.
InfoBangHoiController::Panels InfoBangHoiController::findPanels() const {
  return {part("noiquy"),
          part("thongbao"),
          part("lichsucuutro"),
          part("noiquy/InputNoiQuy"),
          part("thongbao/InputThongBao"),
          part("noiquy/BtnCapNhatNoiQuy"),
          part("thongbao/BtnCapNhatThongBao"),
          part("lichsucuutro/ContainerLichsu")};
}

// Connects the panels when they are made. The log labels start on aid, as curTab does, and the
// last call fills in a rule and notice that may have arrived earlier.
void InfoBangHoiController::bindPanels(const Panels& parts) {
  onClick("lichsucuutro/tabCuuTro", [this] { selectLog(Aid); });
  onClick("lichsucuutro/tabDongGop", [this] { selectLog(Contributions); });
  part("lichsucuutro/txtDongGop").hide();
  part("lichsucuutro/txtCuutro").show();
  for (const char* close : {"noiquy/closeRule", "thongbao/closeNotice", "lichsucuutro/closeLogs"}) {
    onClick(close, [this] { showPanel(nullptr); });
  }
  Button(parts.BtnCapNhatNoiQuy).onClick([this] { CapNhatNoiQuyVaThongBao(); });
  Button(parts.BtnCapNhatThongBao).onClick([this] { CapNhatNoiQuyVaThongBao(); });
  onClick("lichsucuutro/NextDay", [this] { moveDay(+1); });
  onClick("lichsucuutro/BackDay", [this] { moveDay(-1); });
  for (const Input& input : {parts.InputNoiQuy, parts.InputThongBao}) input.setLimit(kLongestText);
  showRuleAndNotice();
}

void InfoBangHoiController::showRuleAndNotice() {
  // Returning here keeps a clan reply from making panels that nobody has opened; bindPanels fills
  // them later from `clan`.
  const Panels* made = panels.ifMade();
  if (!made) return;
  made->InputNoiQuy.setText(clan.rule);
  made->InputThongBao.setText(clan.notice);
  // Members can read both texts but not edit them, and the update buttons are hidden from them
  // too.
  for (const Input& input : {made->InputNoiQuy, made->InputThongBao}) input.set("readOnly", !leader);
  for (const Node& update : {made->BtnCapNhatNoiQuy, made->BtnCapNhatThongBao}) update.show(leader);
}

// Returns the view to a plain member's state until the reply names the role, so rights from an
// earlier showing, perhaps in another clan, do not linger.
void InfoBangHoiController::Show() {
  TxtThongBaoNgan.setText("...");
  showPanel(nullptr);
  leader = false;
  showRuleAndNotice();
  for (const Node& control : {BtnLichSuCuuTro, BtnXinCuuTro}) control.hide();
  sendToClan(CommandKey::GET_CLAN_INFO);
}

void InfoBangHoiController::OnChatResponse(const GamePacket& packet) {
  const QString& cmd = packet.cmd;
  if (cmd == CommandKey::GET_CLAN_INFO) {
    GetClanInfoRsp(packet);
  } else if (cmd == CommandKey::REQUEST_CUU_TRO) {
    CuuTroController::XinCuuTroRsp(packet);
  } else if (cmd == CommandKey::CONTRIBUTE_CLAN) {
    // The static handler knows no labels, so the view passes in how to show the new vault.
    CuuTroController::ContributeClanRsp(
        packet, [this](Money vault) { Label(part("TxtChip")).setText(GetStringMoneyByLongBigSmall(vault)); });
  } else if (cmd == kAidLog || cmd == kContributionLog) {
    requestClanHepRsp(packet);
  }
}

void InfoBangHoiController::GetClanInfoRsp(const GamePacket& packet) {
  logLine("getClanInfo");
  clan = ClanInfo::parse(packet.GetSFSObject("info"));
  // The war view sends this id and compares it with a duel's two clans, so it has to follow the
  // clan just received.
  myInfo().CLAN_ID = clan.id;
  // Shared with the member view, which takes the vault, the aid limits and the VIP flag from
  // there.
  clanValues().take(clan);

  showDeputies(clan);
  TxtThongBaoNgan.setText(clan.notice);
  Label(part("TxtTenBang")).setText(clan.name);
  Label(part("TxtBangChu")).setText(clan.ownerName);
  // Twelve members in a clan for fifty read "12/50".
  Label(part("TxtThanhVien")).setText(QString("%1/%2").arg(clan.totalMember).arg(clan.maxMember));
  Label(part("TxtChip")).setText(GetStringMoneyByLongBigSmall(clan.chip));
  Label(part("TxtGem")).setNumber(clan.gem);
  // Comes after `clan` is stored, because showRights ends by writing the rule and notice from it
  // into the panels.
  showRights(clan.leaders.roleOf(myInfo().ID));
  showPicture(AvatarBang, clan.symbolUrl);
  // A clan without a trophy hides the picture, or one loaded for an earlier clan would stay in
  // sight.
  AvatarTrophy.show(!clan.trophyUrl.isEmpty());
  if (!clan.trophyUrl.isEmpty()) showPicture(AvatarTrophy, clan.trophyUrl);
}

void InfoBangHoiController::showDeputies(const ClanInfo& info) {
  const Label first = part("TxtBangPho");
  const Label second = part("TxtBangPho2");
  // The id decides, not the name: with an empty deputy id the label is blank even if a name came
  // along.
  first.setText(info.leaders.deputy.isEmpty() ? QString() : info.deputyName);
  second.setText(info.leaders.deputy2.isEmpty() ? QString() : info.deputyName2);
  part("BANGPHO").show(!info.leaders.deputy.isEmpty() || !info.leaders.deputy2.isEmpty());
}

// Turns the role into tabs and buttons. An owner gets the settings but can neither leave nor ask
// for aid; a deputy can do both and also sees approvals and aid; a plain member gets just leaving
// and asking for aid.
void InfoBangHoiController::showRights(ClanRole role) {
  const bool owner = role == ClanRole::Owner;
  leader = role != ClanRole::Member;
  tabs.leave.show(!owner);
  tabs.approvals.show(leader);
  tabs.settings.show(owner);
  tabs.aid.show(leader);
  BtnXinCuuTro.show(!owner);
  BtnLichSuCuuTro.show(leader);
  showRuleAndNotice();
}

void InfoBangHoiController::showPicture(const Picture& picture, const QString& url) {
  // Without an address the picture shown so far stays.
  if (!url.isEmpty()) picture.load(url);
}

void InfoBangHoiController::showPanel(Node Panels::* panel) {
  // Closing must not make the panels: with none made there is nothing to hide, and `*panels` below
  // would make them.
  if (!panel && !panels.ifMade()) return;
  const Panels& all = *panels;
  // At most one panel ends up visible, since they share one place. Null equals none of the three,
  // so it hides them all.
  for (Node Panels::* each : {&Panels::noiquy, &Panels::thongbao, &Panels::lichsucuutro}) {
    (all.*each).show(each == panel);
  }
}

// Both update buttons lead here and both texts are sent, whichever was edited. The values start as
// a copy of the shared ones, so the clan's other settings go out unchanged.
void InfoBangHoiController::CapNhatNoiQuyVaThongBao() {
  ClanValues values = clanValues();
  values.clan_rule = panels->InputNoiQuy.text();
  values.clan_notice = panels->InputThongBao.text();
  sendSetUpConfig(values);
  // The short notice changes at once, without waiting for an answer.
  TxtThongBaoNgan.setText(values.clan_notice);
}

void InfoBangHoiController::ShowLichSuCuuTro() {
  // Opening the logs always starts from today, which is index 0; earlier days are negative.
  CurIndex = 0;
  sendToClan(GamePacket(curCommand).Put("index", CurIndex));
  showPanel(&Panels::lichsucuutro);
}

void InfoBangHoiController::selectLog(LogTab tab) {
  // Pressing the tab already chosen asks for nothing and keeps the day being viewed.
  if (curTab == tab) return;
  curTab = tab;
  CurIndex = 0;
  curCommand = tab == Aid ? kAidLog : kContributionLog;
  Label(part("lichsucuutro/txtTitle")).setText(tab == Aid ? "LỊCH SỬ CỨU TRỢ" : "LỊCH SỬ ĐÓNG GÓP");
  part("lichsucuutro/txtDongGop").show(tab == Contributions);
  part("lichsucuutro/txtCuutro").show(tab == Aid);
  // The command must be switched before this call, which sends it for day 0.
  ShowLichSuCuuTro();
}

// Up towards today, or back into the past.
void InfoBangHoiController::moveDay(int step) {
  const int day = CurIndex + step;
  // Indexes run from 0 down to -10. From 0 a step of +1 gives 1 and is dropped, and from -10 a
  // step of -1 gives -11 and is dropped too; no request is sent for either.
  if (day > 0 || day < kOldestLogDay) return;
  CurIndex = day;
  sendToClan(GamePacket(curCommand).Put("index", CurIndex));
}

// Either reply is read as the log chosen now; none is heard before the logs are made.
void InfoBangHoiController::requestClanHepRsp(const GamePacket& packet) {
  const Panels* made = panels.ifMade();
  if (!made) return;
  // A reply covers one day, so it replaces the rows instead of adding to them.
  made->ContainerLichsu.clear();
  const bool contributions = curTab == Contributions;
  const auto entries = packet.GetObjects(contributions ? "contribute_logs" : "helplogs");
  for (const ParamObject& entry : entries) {
    if (contributions) {
      // The fields are giver, receiver, date and chips. A contribution goes to the clan, so its
      // receiver stays empty.
      addLogRow({entry.GetString("user_name"), {}, entry.GetString("created_date"), entry.GetLong("chip")});
    } else {
      addLogRow({entry.GetString("helpBy"), entry.GetString("user_name"), entry.GetString("created_date"),
                 entry.GetLong("chip")});
    }
  }
  // A day without entries gets one row whose giver and receiver columns together form the message,
  // in either log.
  if (entries.empty()) addLogRow({"Không Có Cứu Trợ", "Trong Ngày Này", {}, 0});
}

void InfoBangHoiController::addLogRow(const ClanLogEntry& entry) {
  // Reaches the panels without asking ifMade, which requestClanHepRsp has done before calling. The
  // entry is copied into the row's filler.
  panels->ContainerLichsu.add([=](const Node& row) {
    Label(row.part("TxtChucVu")).setText(entry.giver);
    Label(row.part("TxtUserCuuTro")).setText(entry.receiver);
    Label(row.part("TxtChip")).setText(Utilities::GetStringMoneyByLong(entry.chip));
    Label(row.part("TxtDate")).setText(entry.date);
  });
}

}  // namespace veska
