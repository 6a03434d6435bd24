#include "social/clan/DanhSachBangHoi.h"

#include "core/net/CommandKey.h"
#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "social/clan/ClanRecords.h"
#include "social/clan/ClanRequests.h"

namespace veska {
namespace {

constexpr int kRichest = 1;
constexpr int kLargest = 2;

GamePacket askList(int ranking) { return GamePacket(CommandKey::GET_CLAN_LIST).Put("top_type", ranking); }

}  // namespace

DanhSachBangHoi::DanhSachBangHoi(Node root) : Component(root) {
  Popup(part("clanList")).onClose([root] { root.destroy(); });
  container.clear();
  sendToZone(askList(kRichest));
  Toggle(part("clanList/TogglePhuBang")).onSelect([this] { showRanking(kRichest); });
  Toggle(part("clanList/ToggleDaiBang")).onSelect([this] { showRanking(kLargest); });
  listen(Tag::ChatController, &DanhSachBangHoi::OnChatResponse);
}

void DanhSachBangHoi::showRanking(int ranking) {
  if (ranking == curToggle) return;
  container.clear();
  joinButtons.clear();
  joining.reset();
  curToggle = ranking;
  sendToZone(askList(ranking));
}

void DanhSachBangHoi::OnChatResponse(const GamePacket& packet) {
  if (packet.cmd == CommandKey::GET_CLAN_LIST) GetClanList(packet);
  if (packet.cmd == CommandKey::REQUEST_JOIN_CLAN) JoinClanRsp(packet);
}

// Rows add up: another screen's request for the list also lands here.
void DanhSachBangHoi::GetClanList(const GamePacket& packet) {
  for (const ParamObject& entry : packet.GetObjects("clans")) {
    const ClanListEntry clan = ClanListEntry::parse(entry);
    const Node row = container.addRow();
    showClanRow(row, clan);
    const Node join = row.part("BtnThamGia");
    join.show(myInfo().BangChatRoomName.isEmpty());
    Button(join).onClick([this, join, row, clan] {
      join.hide();
      joining = {row, clan};
      sendToZone(GamePacket(CommandKey::REQUEST_JOIN_CLAN).Put("clanid", clan.id));
    });
    joinButtons.push_back(join);
    if (!clan.symbolUrl.isEmpty()) Picture(row.part("AvatarBang")).load(clan.symbolUrl);
    const Picture trophy = row.part("AvatarTrophy");
    trophy.show(!clan.trophyUrl.isEmpty());
    if (!clan.trophyUrl.isEmpty()) trophy.load(clan.trophyUrl);
  }
}

// A refused join keeps its button hidden until the list is asked again.
void DanhSachBangHoi::JoinClanRsp(const GamePacket& packet) {
  clanAlert(packet.GetString("msg"));
  if (packet.GetInt("status") != 1 || packet.GetInt("member_status") != 1) return;
  for (const Node& join : joinButtons) join.hide();
  // The row of the clan joined counts the player in.
  if (std::optional<JoinedRow> joined = std::exchange(joining, std::nullopt)) {
    ++joined->clan.totalMember;
    showClanRow(joined->row, joined->clan);
  }
}

}  // namespace veska
