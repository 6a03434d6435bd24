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

  struct JoinedRow {
    Node row;
    ClanListEntry clan;
  };

  List container = part("clanList/container");
  std::vector<Node> joinButtons;
  // The row whose join was the last asked for.
  std::optional<JoinedRow> joining;
  int curToggle = 1;
};

}  // namespace veska
