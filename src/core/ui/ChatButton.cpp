/*
 * Keeps the floating button and the chat window in step: opening one hides the other, and logging
 * out hides both. The window itself is reached through overlay hooks.
 */
#include "core/ui/ChatButton.h"

#include "core/net/SFS.h"
#include "core/state/MyInfo.h"
#include "core/ui/AlertController.h"
#include "core/ui/OverlayHooks.h"

namespace veska {

ChatButton::ChatButton(Node root) : Component(root) {
  Button(root).onClick([this] { showChatComponent(); });
}

void ChatButton::ShowChatButton() {
  // A visible button or an open window means the room was already requested, so repeated calls do
  // not join again.
  if (myInfo().CHAT_STATUS != 1 || root.active() || windowOpen) return;
  root.show();
  SFS::Instance().RequestJoinChatRoom();
}

void ChatButton::showChatComponent() {
  if (!overlayHooks().showChat) return AlertController::api().showNoneActiveFeature();
  root.hide();
  setWindowOpen(true);
}

void ChatButton::HideChatComponent() {
  root.show();
  setWindowOpen(false);
}

void ChatButton::CloseChatWhenLogout() {
  root.hide();
  setWindowOpen(false);
}

void ChatButton::AllowGetFriendChat() { overlayHooks().allowFriendListRefresh(); }

void ChatButton::setWindowOpen(bool open) {
  // Passes on real changes only, so logging out with the window closed does not call the hook.
  if (std::exchange(windowOpen, open) != open) overlayHooks().showChat(open);
}

}  // namespace veska
