/*
 * Fills one profile popup from either a seat at the table or a player met in chat. Init and
 * InitInChat set up their own buttons, then both go through open(), which keeps the player in
 * `shown`. The friend request and the VIP check of a kick read `shown` later, so it must match the
 * profile on screen.
 */
#include "rooms/common/PopupInfoEnemy.h"

#include "core/net/SFS.h"
#include "core/state/DataHelper.h"
#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "core/ui/AlertController.h"
#include "core/ui/ItemBoomControll.h"
#include "core/ui/PopupTweens.h"
#include "estate/showcase/PlayerShowcase.h"

namespace veska {
namespace {

constexpr QColor kLockedTint(128, 128, 128);

}  // namespace

PopupInfoEnemy::PopupInfoEnemy(Node root) : Component(root), showcase(attach<PlayerShowcase>("showcase", root)) {
  popup.onClose([this] { ClosePopup(); });
  btnAddFriend.onClick([this] { AddFriend(); });
}

void PopupInfoEnemy::Init(const BasePlayerView& seat, Callback<int> throwItem) {
  const BaseUserInfo user = seat.user();
  avatar.portrait.setSprite(seat.avatar().portrait.sprite());
  avatar.border.setSprite(seat.avatar().border.sprite());
  Label(part("level")).setText("Level " + user.Level);
  Label(part("chips")).setText(Utilities::GetStringMoneyByLong(user.Chip));
  Label(part("gems")).setText(Utilities::GetStringMoneyByLong(user.Gem));
  // The id is copied now, so the kick still names this player if the seat changes hands while the
  // popup is open.
  onClick("kick", [this, id = user.IdSFS] { KickUser(id); });
  showThrownItems(std::move(throwItem));
  open({.userId = user.IdUser,
        .name = user.Name,
        .vip = seat.vipLevel(),
        .clanId = seat.variables().clanid,
        .gender = seat.variables().gender,
        .partnerName = seat.variables().partner},
       true);
}

void PopupInfoEnemy::InitInChat(const OtherPlayer& player, Callback<> giveChips) {
  onClick("giveChips", [this, giveChips] {
    ClosePopup();
    giveChips();
  });
  open(player, false);
}

void PopupInfoEnemy::open(const OtherPlayer& player, bool atTable) {
  shown = player;
  root.set("atTable", atTable);
  Label(part("name")).setText(player.name);
  Label(part("vip")).setText("Vip " + QString::number(player.vip));
  const bool chatIsOn = myInfo().CHAT_STATUS != 0;
  btnAddFriend.show(chatIsOn);
  txtFriendStatus.setText(chatIsOn ? "Người lạ" : "...");
  showcase.show({player.userId, player.gender, player.partnerName, player.partnerId});
  DoOpen(*this, popup);
}

// Whether an item is locked is settled here, at each opening. If one needs VIP 4, a player at 3
// sees it grey with "Vip 4" and a tap does nothing; at 4 it can be thrown.
void PopupInfoEnemy::showThrownItems(Callback<int> throwItem) {
  for (int kind = 0; kind < kThrownKinds; ++kind) {
    const Button cell = part("throw" + QString::number(kind));
    const int vipNeeded = dataHelper().DicItemBoom.value(kind);
    const bool locked = myInfo().MY_ID_VIP < vipNeeded;
    const Picture icon = cell.part("icon");
    icon.setSprite(ItemBoomControll::spriteOf(kind));
    icon.setTint(locked ? kLockedTint : Qt::white);
    Label(cell.part("needs")).setText(locked ? "Vip " + QString::number(vipNeeded) : "");
    cell.onClick([=, this] {
      if (locked) return;
      ClosePopup();
      throwItem(kind);
    });
  }
}

// Hiding the button first keeps a second tap from repeating the request; the next open() sets it
// afresh.
void PopupInfoEnemy::AddFriend() {
  btnAddFriend.hide();
  txtFriendStatus.setText("Đang Chờ Đồng Ý");
  SFS::Instance().RequestAddFriend(shown.userId);
}

// The own VIP level must be strictly higher: 4 may kick 3, but 3 against 3 gets the alert. The
// popup closes either way.
void PopupInfoEnemy::KickUser(int sfsId) {
  if (shown.vip < myInfo().MY_ID_VIP) {
    if (sendToTable) sendToTable(GamePacket(CommandKey::KICK_USER_BY_HOST).Put(ParamKey::USER_ID, sfsId));
  } else {
    AlertController::api().showAlert("Bạn Phải Đạt Vip Lớn Hơn Người Chơi Bạn Muốn Kick!");
  }
  ClosePopup();
}

void PopupInfoEnemy::ClosePopup() { DoClose(*this, popup); }

}  // namespace veska
