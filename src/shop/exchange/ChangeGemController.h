// The module in which the player gives gems to another, through the web service.
#pragma once

#include "shop/Settlement.h"
#include "shop/exchange/GiftForm.h"

namespace veska {

class ChangeGemController : public Component {
 public:
  static constexpr auto kScene = "shop/exchange/PanelChangeGem.qml";

  explicit ChangeGemController(Node root);

 private:
  void send(const MoneyGift& gift);
  void ChangeChipComplete(const Settlement& transfer);

  Ref<GiftForm> form;
};

}  // namespace veska
