// Another player's profile, opened from a seat or from chat, with what one can do to that player.
#pragma once

#include "core/ui/AvatarView.h"
#include "rooms/common/BasePlayerView.h"

namespace veska {

class PlayerShowcase;

struct OtherPlayer {
  QString userId;
  QString name;
  int vip = 0;
  QString clanId;
  int gender = -1;  // 1 man, 2 woman
  QString partnerName;
  QString partnerId;  // a seat does not know it
};

class PopupInfoEnemy : public Component {
 public:
  static constexpr auto kScene = "rooms/common/PopupInfoEnemy.qml";

  explicit PopupInfoEnemy(Node root);

  // From a seat: adds the balances, the kick and the items to throw.
  void Init(const BasePlayerView& seat, Callback<int> throwItem);
  // From chat: adds the gift of chips.
  void InitInChat(const OtherPlayer& player, Callback<> giveChips);

  // Where the kick goes: the table's room.
  std::function<void(const GamePacket&)> sendToTable;

 private:
  void open(const OtherPlayer& player, bool atTable);
  void showThrownItems(Callback<int> throwItem);
  void AddFriend();
  void KickUser(int sfsId);
  void ClosePopup();

  Popup popup = root;
  AvatarView avatar = part("avatar");
  Button btnAddFriend = part("addFriend");
  Label txtFriendStatus = part("friendStatus");
  PlayerShowcase& showcase;
  OtherPlayer shown;
};

}  // namespace veska
