#include "minigames/taixiumini/ChatLuckyController.h"

#include "core/net/SFS.h"
#include "core/state/MyInfo.h"
#include "engine/Markup.h"

namespace veska {
namespace {

constexpr double kScrollSpeed = 2;  // units a frame
constexpr std::size_t kLinesKept = 200;

}  // namespace

ChatLuckyController::ChatLuckyController(Node root) : Component(root) {
  onClick("close", [this] { CloseChat(); });
  onClick("send", [this] { SendChat(); });
  inputchat.onReturn([this] { SendChat(); });
  listen(Tag::GameController, &ChatLuckyController::OnPublicMsg);
  CloseChat();
}

void ChatLuckyController::OpenChat() const {
  container.show();
  chatContainer.scrollToEnd();
}

void ChatLuckyController::onUpdate(Seconds) {
  if (following && container.active()) following = chatContainer.scrollTowardsEnd(kScrollSpeed);
}

void ChatLuckyController::SendChat() {
  if (inputchat.text().isEmpty()) return;
  // Only the name's colour is markup: tags in the name or the line are shown as typed.
  SFS::Instance().SendPublicMsg(
      "<color=yellow>" + escapeMarkup(myInfo().NAME) + "</color>: " + escapeMarkup(inputchat.text()), 0);
  inputchat.clear();
}

void ChatLuckyController::OnPublicMsg(const PublicMsg& message) {
  if (const auto lines = chatContainer.rows(); lines.size() >= kLinesKept) lines.front().destroy();
  Label(chatContainer.addRow()).setColouredText(message.text);
  following = true;
}

}  // namespace veska
