/*
 * Turns the slider's position into a bet and passes it with the password to okOnClick; each Show()
 * starts from a clean form.
 */
#include "app/lobby/PopupCreateRoom.h"

#include "app/lobby/RoomInfo.h"
#include "core/text/Utilities.h"

namespace veska {

PopupCreateRoom::PopupCreateRoom(Node root) : Component(root) {
  Popup(root).hideOnClose();
  sliderbet.setRange(0, kLastBetPosition);
  sliderbet.onChange([this](double) { ShowBetCurrent(); });
  onClick("less", [this] { sliderbet.setValue(sliderbet.value() - 1); });
  onClick("more", [this] { sliderbet.setValue(sliderbet.value() + 1); });
  onClick("ok", [this] { okOnClick(inputPassword.text(), bet()); });
}

void PopupCreateRoom::Show() {
  sliderbet.setValue(0);
  // Called directly, so the label is right even if the slider already stood at 0.
  ShowBetCurrent();
  inputPassword.clear();
  ShowError({});
  root.show();
}

// Rounds to the nearest position: 2.6 becomes 3, a bet of 5,000,000.
Money PopupCreateRoom::bet() const { return betAtPosition(qRound(sliderbet.value())); }

void PopupCreateRoom::ShowBetCurrent() { txtBetCurrent.setText(Utilities::GetStringMoneyByLong(bet())); }

}  // namespace veska
