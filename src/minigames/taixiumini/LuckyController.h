// The mini Tài xỉu screen: the quick dice game played for the player's own chips, with a room chat.
#pragma once

#include "core/ui/PopupAlertManager.h"
#include "minigames/taixiumini/ChatLuckyController.h"
#include "minigames/taixiumini/LuckyGame.h"

namespace veska {

class LuckyController : public LuckyGame {
 public:
  static constexpr auto kScene = "minigames/taixiumini/TaiXiuMiniScene.qml";
  explicit LuckyController(Node root);

 private:
  void onStart() override;
  void reset() override;
  Money balance() const override;
  void storeBalance(Money chips) override;
  void onOtherReply(const GamePacket& packet) override;
  void RequestJoinTaiXiuMiniRoom() const;

  ChatLuckyController& chat = attach<ChatLuckyController>("roomChat");
  PopupAlertManager& popupAlert = attach<PopupAlertManager>("alert");
};

}  // namespace veska
