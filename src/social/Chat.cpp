/*
 * Connects the chat to the rest of the program in two steps: registerChat fills the shared overlay
 * hooks and registers three modules, while startChat brings up the two listeners that need no
 * module to be opened. The hooks fetch their controller when they are called, not when they are
 * set.
 */
#include "social/Chat.h"

#include "core/ui/BaseController.h"
#include "core/ui/OverlayHooks.h"
#include "social/chat/ChatController.h"
#include "social/chat/TienIchController.h"
#include "social/chat/TournamentPlayers.h"
#include "social/notices/LevelUp.h"
#include "social/notices/PopupNotifyManager.h"
#include "social/posts/DangTinController.h"

namespace veska {

void startChat() {
  ChatController::instance();
  LevelUp::instance();
}

void registerChat() {
  OverlayHooks& hooks = overlayHooks();
  hooks.showChat.set([](bool open) { open ? ChatController::instance().Show() : ChatController::instance().Hide(); });
  hooks.allowFriendListRefresh.set([] { ChatController::instance().AllowGetFriendStatus(); });
  hooks.showBanner.set([](int loop, const QString& text) { PopupNotifyManager::Instance().Show(loop, text); });

  registerModule<TienIchController>(Modules::TienIch);
  registerModule<TournamentPlayers>(Modules::DanhSachGiaiDau);
  registerModule<DangTinController>(Modules::DangTin);
}

}  // namespace veska
