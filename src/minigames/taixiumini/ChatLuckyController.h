// The room chat of mini Tài xỉu. It collects lines while its panel is closed too, and makes the panel when first
// opened.
#pragma once

#include <deque>

#include "core/net/Messages.h"
#include "engine/Component.h"

namespace veska {

class ChatLuckyController : public Component {
 public:
  explicit ChatLuckyController(Node root);

  void OpenChat();
  void CloseChat() const {
    if (const Panel* made = panel.ifMade()) made->container.hide();
  }

 private:
  struct Panel {
    Node container;
    List lines;
    Input input;
  };

  void onUpdate(Seconds) override;
  void preparePanel(Panel& made);
  void SendChat();
  void OnPublicMsg(const PublicMsg& message);
  static void addLine(const List& lines, const QString& text);

  LaterParts<Panel> panel{part("panelLater"), [this] { return Panel{part("panel"), part("lines"), part("input")}; },
                          [this](Panel& made) { preparePanel(made); }};
  // The lines heard before the panel was made.
  std::deque<QString> waiting;
  // From a new line until the end is in view; the player may scroll back at any other time.
  bool following = false;
};

}  // namespace veska
