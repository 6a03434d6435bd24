// The list of the server's clans ("danh sách bang hội") in one of two rankings, with a join button on
// each while the player has no clan.
#pragma once

#include "core/net/GamePacket.h"
#include "engine/Component.h"
#include "social/clan/ClanRecords.h"

namespace veska {

class DanhSachBangHoi : public Component {
 public:
  static constexpr auto kScene = "social/clan/PanelListBangHoi.qml";

  explicit DanhSachBangHoi(Node root);

 private:
  void showRanking(int ranking);
  void OnChatResponse(const GamePacket& packet);
  void GetClanList(const GamePacket& packet);
  void JoinClanRsp(const GamePacket& packet);

  List::Fill clanRow(List::Entry entry, const ClanListEntry& clan);

  struct JoinedRow {
    List::Entry entry;
    ClanListEntry clan;
  };

  List container = part("clanList/container");
  // Clans the player asked to join since the list was asked for, whose buttons stay hidden, and whether one took
  // the player in, which hides every button.
  QSet<QString> asked;
  bool joined = false;
  // The row whose join was the last asked for.
  std::optional<JoinedRow> joining;
  int curToggle = 1;
};

}  // namespace veska
