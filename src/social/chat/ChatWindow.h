// The chat's window: its tabs, the input row, and what a tap on a line opens.
#pragma once

#include "engine/Component.h"
#include "rooms/common/PopupInfoEnemy.h"
#include "social/chat/ChatState.h"
#include "social/chat/TangChipTrongChat.h"

namespace veska {

class ChatWindow : public Component {
 public:
  static constexpr auto kScene = "social/chat/ChatWindow.qml";

  ChatWindow(Node root, ChatState& state, Lazy<TangChipTrongChat>& gift);

  void Show();
  void Hide();
  ChatTab tab() const { return curTabActive; }
  void showMarkers() const;
  // Unless the list is current.
  void fetchFriends();

 private:
  Toggle toggleOf(ChatTab tab) const;
  void isToggleChange(ChatTab tab);
  void closeUtilities() const;
  void SendMessageToServer();
  void ShowInfo(const Messager& line);
  void openPlayer(const Messager& line, const QString& replyText);

  ChatState& state;
  Lazy<TangChipTrongChat>& gift;
  Node modules = part("modules");
  Node chatInputGroup = part("chat/compose");
  Input textSend = part("chat/message");
  Lazy<PopupInfoEnemy> playerInfo{root};

  ChatTab curTabActive = ChatTab::World;
  int nameTaps = 0;  // only the latest one may open the popup
};

}  // namespace veska
