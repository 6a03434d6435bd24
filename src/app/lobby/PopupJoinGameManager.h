// Asks for the password of a locked table.
#pragma once

#include "app/lobby/RoomInfo.h"
#include "engine/Component.h"

namespace veska {

class PopupJoinGameManager : public Component {
 public:
  static constexpr auto kScene = "app/lobby/PopupJoinGame.qml";

  explicit PopupJoinGameManager(Node root) : Component(root) {
    Popup(root).hideOnClose();
    onClick("ok", [this] {
      ShowError({});
      okOnClick(roomID, inputPass.text());
    });
  }

  void Show(const RoomInfo& room) {
    roomID = room.roomId;
    Popup(root).setTitle("Số bàn: " + QString::number(roomID));
    txtID.setNumber(room.bettingMoney);  // in full, unlike the rows
    txtHost.setText(room.host);
    ShowError({});
    root.show();
  }
  void Hide() { root.hide(); }
  bool IsEnable() const { return root.active(); }
  void ShowError(const QString& text) { txtError.setText(text); }

  // The popup stays open after OK, until the server has answered.
  Callback<int, const QString&> okOnClick;

 private:
  Label txtID = part("bet");
  Label txtHost = part("host");
  Label txtError = part("error");
  Input inputPass = part("password");
  int roomID = 0;
};

}  // namespace veska
