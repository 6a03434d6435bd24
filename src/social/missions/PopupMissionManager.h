// The player's missions, as the server keeps and judges them, and the claiming of their rewards.
#pragma once

#include "core/net/GamePacket.h"
#include "engine/Component.h"

namespace veska {

class ItemMissionRenderer;

class PopupMissionManager : public Component {
 public:
  static constexpr auto kScene = "social/missions/PopupMissionManager.qml";

  explicit PopupMissionManager(Node root);

 private:
  void OnSFSResponse(const GamePacket& packet);
  void missonRes(const GamePacket& packet);
  void claim(const QString& id);
  void claimMissonRes(const GamePacket& packet);
  void CloseOnClick();

  List rows = part("rows");
  std::vector<Ref<ItemMissionRenderer>> lstItemMission;
  int unansweredClaims = 0;
};

}  // namespace veska
