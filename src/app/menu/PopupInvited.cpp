/*
 * Parses the text of an invitation and shows it, keeping the record in shown so that the accept
 * button can pass it to okOnClick.
 */
#include "app/menu/PopupInvited.h"

#include "core/state/GameHelper.h"
#include "core/ui/SettingHelper.h"

namespace veska {

std::optional<InvitationRecord> InvitationRecord::parse(const QString& text) {
  // Field 3 is not read: "ann#12#3#x#500#10000" gives a bet of 500 and a betRequire of 10000.
  // Validity is checked once, after all the reads.
  Fields fields(text, '#');
  const InvitationRecord record{.username = fields.text(0),
                                .roomId = fields.integer(1),
                                .gameId = fields.integer(2),
                                .bet = fields.money(4),
                                .betRequire = fields.money(5),
                                .password = fields.optionalText(6)};
  return fields.valid() ? std::optional(record) : std::nullopt;
}

PopupInvited::PopupInvited(Node root) : Component(root) {
  Popup(root).hideOnClose();
  onClick("decline", [this] { Hide(); });
  onClick("accept", [this] { okOnClick(shown); });
}

void PopupInvited::Show(const InvitationRecord& invitation) {
  // An invitation dropped here changes nothing, so one already on screen stays.
  if (!SettingHelper::INVITED() || !gameHelper().EnablePayment) return;
  shown = invitation;
  txtPlayer.setText(invitation.username);
  txtGame.setText(GameHelper::GetNameGame(invitation.gameId));
  txtRoomID.setNumber(invitation.roomId);
  txtBet.setNumber(invitation.bet);
  root.show();
}

}  // namespace veska
