// The player's missions, as the server keeps and judges them, and the claiming of their rewards.
#pragma once

#include "core/net/GamePacket.h"
#include "engine/Component.h"

#include <map>

namespace veska {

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

  // A mission's place in the list, and whether its reward has been collected since the list came.
  struct Listed {
    List::Entry entry;
    int chips;
    bool collected;
  };

  List rows = part("rows");
  std::map<QString, Listed> listed;
  int unansweredClaims = 0;
};

}  // namespace veska
