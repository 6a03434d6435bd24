// The floating button that opens the chat window from every screen once the player is signed in.
#pragma once

#include "engine/Stage.h"

namespace veska {

class ChatButton : public Component {
 public:
  static constexpr auto kScene = "core/ui/ChatButton.qml";
  static ChatButton& api() { return persistent<ChatButton>(); }

  explicit ChatButton(Node root);

  // Where chat is switched on and not showing yet: shows the button and joins the world chat room.
  void ShowChatButton();
  void showChatComponent();
  // For the chat window's close button.
  void HideChatComponent();
  void CloseChatWhenLogout();
  void AllowGetFriendChat();
  void showMarker(bool lit) const { part("marker").show(lit); }

 private:
  void setWindowOpen(bool open);

  bool windowOpen = false;
};

}  // namespace veska
