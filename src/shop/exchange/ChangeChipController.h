// The scene in which the player gives chips to another, through the game server.
#pragma once

#include "shop/exchange/GiftForm.h"
#include "shop/exchange/MoneyScene.h"

namespace veska {

class ChangeChipController : public MoneyScene {
 public:
  static constexpr auto kScene = "shop/exchange/ChangeChipScene.qml";

  explicit ChangeChipController(Node root);

 private:
  void send(const MoneyGift& gift);
  void OnSFSResponse(const GamePacket& packet);
  void BackToHome() override;

  Ref<GiftForm> form;
  int unanswered = 0;
};

}  // namespace veska
