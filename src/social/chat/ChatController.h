// The standing listener for chat, friends, clan news and the balance. It lasts for the whole run and
// is active on every screen; its window is built when first opened, and built anew when first opened after
// another account has signed in, since what it holds belonged to the last one.
#pragma once

#include "engine/Stage.h"
#include "social/chat/ChatWindow.h"

namespace veska {

class ChatController : public Component {
 public:
  static constexpr auto kScene = "social/chat/ChatComponent.qml";
  static ChatController& instance() { return persistent<ChatController>(); }

  explicit ChatController(Node root);

  void Show();
  void Hide();
  // The next visit of the friends or invitations tab fetches the list again.
  void AllowGetFriendStatus() { state.friends.isGetFriend = false; }

 private:
  void onUpdate(Seconds) override;
  void forgetAccount();

  void OnChatResponse(const GamePacket& packet);
  void onFriendReply(const GamePacket& packet);
  void ResponseChatFromServer(const WorldChatMessage& message);
  void ResponseChatBangFromServer(const ClanChatMessage& message);
  void UpdateChipUser(const GamePacket& packet);
  void CheckGetListFriendAgain();
  void mark(ChatTab tab);

  QString accountId;
  ChatState state;
  Ref<ChatWindow> window;
  Lazy<TangChipTrongChat> gift{part("gifts")};
};

}  // namespace veska
