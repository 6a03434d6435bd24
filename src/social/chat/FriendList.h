// The player's friends with their conversations, and the friend requests that wait for an answer.
#pragma once

#include <deque>
#include <vector>

#include "core/net/Messages.h"
#include "social/chat/ChatLog.h"

namespace veska {

// Someone who asks to be a friend.
struct FriendInvite {
  QString uId;
  QString uName;
  QString avatar;
  int avatarBorder = -1;
};

struct FriendItem : FriendInvite {
  std::optional<int> sfsId;  // on the game server, while online
  ChatLog conversation;

  bool isOnline() const { return sfsId.has_value(); }
};

class FriendList {
 public:
  // From the server's whole list. Every conversation is forgotten, and none stays chosen; what friends said before
  // they had a row is filed under their new rows.
  void replace(const ParamObject& lists);
  void addInvite(const GamePacket& request);
  void answerInvite(const QString& uId, bool accept);
  void unfriend(const GamePacket& notice);
  void OnEnterChatRoom(const EnterChatRoom& user);
  void OnExitChatRoom(const ExitChatRoom& user);
  void OnChatFriendResponse(const FriendChatMessage& message);

  // Shows that friend's conversation in the list, in place of the one chosen before.
  void ActiveFriendChat(const QString& uId, const List& view);
  // To the chosen friend, if there is one.
  void send(const QString& text);

  const std::vector<FriendItem>& friends() const { return FriendItemList; }
  const std::vector<FriendInvite>& invites() const { return requests; }
  const QString& chosenId() const { return chosen; }

  // Runs after any change to the friends or the requests.
  Callback<> changed;
  // The list has been asked for, and nothing has outdated it since.
  bool isGetFriend = false;

 private:
  FriendItem* find(const QString& uId);
  void closeConversation();

  std::vector<FriendItem> FriendItemList;
  std::vector<FriendInvite> requests;
  QString chosen;
  // Messages from senders that no row names yet, as a new friend's first words before the list is asked again:
  // the sender's id on the game server, as the server gives it, and the words. The oldest go first.
  std::deque<std::pair<int, QString>> unfiled;
};

}  // namespace veska
