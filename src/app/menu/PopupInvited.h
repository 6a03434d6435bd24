// Shows an invitation to another player's table. A new one replaces the one shown.
#pragma once

#include "engine/Component.h"
#include "engine/Text.h"

namespace veska {

struct InvitationRecord {
  QString username;
  int roomId = 0;
  int gameId = 0;
  Money bet = 0;
  Money betRequire = 0;  // the chips needed to sit down
  QString password;

  static std::optional<InvitationRecord> parse(const QString& text);
};

class PopupInvited : public Component {
 public:
  explicit PopupInvited(Node root);

  // Nothing shows while invitations are refused or payments are off.
  void Show(const InvitationRecord& invitation);
  void Hide() { root.hide(); }

  // The popup stays open; its owner decides.
  Callback<const InvitationRecord&> okOnClick;

 private:
  Label txtPlayer = part("player");
  Label txtGame = part("game");
  Label txtRoomID = part("table");
  Label txtBet = part("bet");
  InvitationRecord shown;
};

}  // namespace veska
