// The room chat of mini Tài xỉu. It collects lines while its panel is closed too.
#pragma once

#include "core/net/Messages.h"
#include "engine/Component.h"

namespace veska {

class ChatLuckyController : public Component {
 public:
  explicit ChatLuckyController(Node root);

  void OpenChat() const;
  void CloseChat() const { container.hide(); }

 private:
  void onUpdate(Seconds) override;
  void SendChat();
  void OnPublicMsg(const PublicMsg& message);

  Node container = part("panel");
  List chatContainer = part("lines");
  Input inputchat = part("input");
  // From a new line until the end is in view; the player may scroll back at any other time.
  bool following = false;
};

}  // namespace veska
