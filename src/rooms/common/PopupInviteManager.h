// Lists the players who can be invited to the table. A tapped row sends the invitation and goes.
#pragma once

#include "core/net/GamePacket.h"
#include "engine/Component.h"

namespace veska {

class PopupInviteManager : public Component {
 public:
  static constexpr auto kScene = "rooms/common/PopupInvite.qml";

  explicit PopupInviteManager(Node root) : Component(root) { Popup(root).hideOnClose(); }

  // Also asks the server for the list.
  void Show();
  // An empty list leaves the rows as they were.
  void ShowItems(const GamePacket& packet);

  // Where the popup's requests go: the table's room.
  std::function<void(const GamePacket&)> sendToTable;

 private:
  List players = part("players");
};

}  // namespace veska
