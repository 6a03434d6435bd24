// The chat window's friends and invitations pages.
#pragma once

#include "engine/Component.h"
#include "social/chat/FriendList.h"

namespace veska {

class FriendsView : public Component {
 public:
  FriendsView(Node root, FriendList& model, Callback<> friendChosen);

 private:
  void redraw();
  void drawFriend(const Node& row, const FriendItem& item);
  void drawInvite(const Node& row, const FriendInvite& invite);
  // Asks before ending a friendship (hủy kết bạn).
  void OnHuyKetBan(const FriendInvite& person);

  FriendList& model;
  Callback<> OnClickFriendItem;
  List friendRows = part("friendList");
  List conversation = part("conversation");
  List inviteRows = part("inviteList");
};

}  // namespace veska
