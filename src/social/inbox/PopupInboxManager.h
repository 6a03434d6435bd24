// The messages that the server keeps for the player: reading them, collecting their gifts, deleting them.
#pragma once

#include "core/net/GamePacket.h"
#include "core/state/Inbox.h"
#include "engine/Component.h"

namespace veska {

class PopupInboxManager : public Component {
 public:
  static constexpr auto kScene = "social/inbox/PopupInboxManager.qml";

  explicit PopupInboxManager(Node root);

  // Asks for the messages afresh. `exit` is expected to call Hide().
  void Init(Callback<> exit);
  void Show();
  void Hide();

 private:
  void ResponseInbox(const QString& text);
  void UpdateInboxes();
  void addRow(const Inbox& message);
  void BtnSelectOnClick(const Inbox& message);
  void BtnBackOnClick();
  void BtnExitOnClick();

  void ReceiveGiftInbox();
  void OnSFSResponse(const GamePacket& packet);
  void OnReceiveInboxFromServer(const GamePacket& packet);

  void OpenConfrimDelete(const QString& id);
  void ClouseConfrimDelete();
  void BtnDeleteOnClick();

  Popup panel = part("mail");
  Node inboxList = panel.part("listPage");
  List rows = inboxList.part("letters");
  Node txtNoMessage = inboxList.part("noMessage");
  Node inboxDetail = panel.part("detailPage");
  Button BtnReceive = inboxDetail.part("receive");
  Popup PanelConfirmDelete = part("confirmDelete");

  Callback<> exitOnClick;
  Inbox curInbox;
  Money gemsAskedFor = 0;  // the reply tells only the new gem balance
  QString IdThuCanXoa;     // the message to delete
};

}  // namespace veska
