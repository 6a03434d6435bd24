/*
 * Collects the room's public messages and shows them in a panel that is built on first use. Until
 * then lines queue in `waiting`, and preparePanel moves them into the list; afterwards they go
 * straight there. Code that only reacts to messages or frames asks ifMade, so that it does not
 * build the panel itself.
 */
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
  listen(Tag::GameController, &ChatLuckyController::OnPublicMsg);
}

void ChatLuckyController::OpenChat() {
  panel->container.show();
  panel->lines.scrollToEnd();
}

void ChatLuckyController::preparePanel(Panel& made) {
  onClick("close", [this] { CloseChat(); });
  onClick("send", [this] { SendChat(); });
  made.input.onReturn([this] { SendChat(); });
  for (const QString& text : waiting) addLine(made.lines, text);
  waiting.clear();
}

void ChatLuckyController::onUpdate(Seconds) {
  const Panel* made = panel.ifMade();
  // While the panel is hidden the flag stays set, so the scrolling to a new line resumes when the
  // panel is opened again.
  if (following && made && made->container.active()) following = made->lines.scrollTowardsEnd(kScrollSpeed);
}

void ChatLuckyController::SendChat() {
  const Input& input = panel->input;
  // Nothing is added to the list here: lines reach it only through OnPublicMsg.
  if (input.text().isEmpty()) return;
  // Only the name's colour is markup: tags in the name or the line are shown as typed.
  SFS::Instance().SendPublicMsg(
      "<color=yellow>" + escapeMarkup(myInfo().NAME) + "</color>: " + escapeMarkup(input.text()), 0);
  input.clear();
}

void ChatLuckyController::OnPublicMsg(const PublicMsg& message) {
  if (const Panel* made = panel.ifMade()) {
    addLine(made->lines, message.text);
  } else {
    if (waiting.size() >= kLinesKept) waiting.pop_front();
    waiting.push_back(message.text);
  }
  following = true;
}

void ChatLuckyController::addLine(const List& lines, const QString& text) {
  // The oldest line makes room before the new one is added, so the list stays at 200 lines at
  // most.
  if (lines.size() >= static_cast<int>(kLinesKept)) lines.remove(lines.entryAt(0));
  lines.add([text](const Node& line) { Label(line).setColouredText(text); });
}

}  // namespace veska
