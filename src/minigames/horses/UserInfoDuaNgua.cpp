/*
 * Writes the player's name, chips and stake into the panel's labels. The stake total is kept as a
 * number beside its label, because the label may hold a shortened text that could not be added to.
 */
#include "minigames/horses/UserInfoDuaNgua.h"

#include "core/net/SFS.h"
#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "core/ui/AvatarView.h"
#include "core/ui/ChipLabels.h"
#include "core/ui/LoadingManager.h"

namespace veska {

UserInfoDuaNgua::UserInfoDuaNgua(Node root) : Component(root) {
  onClick("leave", [this] { Close(); });
  RegistTextChip(TxtChipUser);
  AvatarView(part("avatar")).showMe();
  TxtNameUser.setText(myInfo().NAME);
  // Starts with the player's own balance and no stake, until the room's figures replace them.
  updateInfoBet(myInfo().CHIP(), 0);
}

void UserInfoDuaNgua::ShowInfoUser(const QString& name, Money chip) const {
  TxtNameUser.setText(name);
  updateChipUser(chip);
}

void UserInfoDuaNgua::updateInfoBet(Money chip, Money moneyBet) {
  updateChipUser(chip);
  betMoney = moneyBet;
  TxtMoneyBet.setNumber(moneyBet);
  TxtMoneyWin.setText("0");
}

void UserInfoDuaNgua::updateBetMoney(Money moneyBet) {
  // Adds to the total that updateInfoBet() set: after 2000, a stake of 500 makes 2500.
  betMoney = addMoney(betMoney, moneyBet);
  TxtMoneyBet.setText(Utilities::GetStringMoneyByLongBigSmall(betMoney));
}

void UserInfoDuaNgua::updateChipUser(Money chip) const {
  TxtChipUser.setText(Utilities::GetStringMoneyByLongBigSmall(chip));
}

// Only asks the server to leave, with the loading display switched on first; the panel itself is
// not closed here.
void UserInfoDuaNgua::Close() const {
  LoadingManager::ENABLE(true);
  SFS::Instance().SendRoomRequest(GamePacket(CommandKey::USER_EXIT));
}

}  // namespace veska
