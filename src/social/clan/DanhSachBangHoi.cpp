/*
 * Shows the clans in one of two rankings and lets a player without a clan ask to join. Choosing
 * the other ranking drops the rows and the state of any join, then asks for a new list. Replies
 * add rows, and each row decides from the shared join state whether its button shows. The answer
 * to a join refills the rows once the player is in.
 */
#include "social/clan/DanhSachBangHoi.h"

#include "core/net/CommandKey.h"
#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "social/clan/ClanRecords.h"
#include "social/clan/ClanRequests.h"

namespace veska {
namespace {

// What a clan's row shows until its own symbol arrives, as its QML does.
constexpr auto kClanSymbol = "🏯";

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
  asked.clear();
  joined = false;
  // The entry kept here belongs to the list just cleared. With it gone, a late acceptance finds no
  // row to replace.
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
    // The fill needs its own entry so that the row can be replaced later; it is made with that
    // entry and run on the row at once.
    container.add([this, clan](const Node& row, List::Entry entry) { clanRow(entry, clan)(row); });
  }
}

List::Fill DanhSachBangHoi::clanRow(List::Entry entry, const ClanListEntry& clan) {
  return [this, entry, clan](const Node& row) {
    showClanRow(row, clan);
    const Node join = row.part("BtnThamGia");
    // joined and asked are read anew at each fill, so a refill is enough to hide the buttons after
    // a join.
    join.show(myInfo().BangChatRoomName.isEmpty() && !joined && !asked.contains(clan.id));
    Button(join).onClick([this, join, entry, clan] {
      join.hide();
      // Hiding the node lasts only until the next fill; the ID in this set keeps the button hidden
      // after it.
      asked.insert(clan.id);
      joining = {entry, clan};
      sendToZone(GamePacket(CommandKey::REQUEST_JOIN_CLAN).Put("clanid", clan.id));
    });
    const Picture symbol = row.part("AvatarBang");
    // The default is set first, so the row has a symbol while its own loads, or when it has none.
    symbol.setSprite(kClanSymbol);
    if (!clan.symbolUrl.isEmpty()) symbol.load(clan.symbolUrl);
    const Picture trophy = row.part("AvatarTrophy");
    trophy.show(!clan.trophyUrl.isEmpty());
    if (!clan.trophyUrl.isEmpty()) trophy.load(clan.trophyUrl);
  };
}

// A refused join keeps its button hidden until the list is asked again.
void DanhSachBangHoi::JoinClanRsp(const GamePacket& packet) {
  clanAlert(packet.GetString("msg"));
  // Both values must be 1. A reply with status 1 and another member_status shows its message but
  // does not count as joining.
  if (packet.GetInt("status") != 1 || packet.GetInt("member_status") != 1) return;
  joined = true;
  container.refill();
  // The row of the clan joined counts the player in.
  if (std::optional<JoinedRow> row = std::exchange(joining, std::nullopt)) {
    // A row reading 19/50 becomes 20/50 without asking for the list again. The exchange above has
    // emptied joining, so a repeated reply does not count the player twice.
    ++row->clan.totalMember;
    container.replace(row->entry, clanRow(row->entry, row->clan));
  }
}

}  // namespace veska
