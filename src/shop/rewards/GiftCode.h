// Redeems a gift code for chips and turns of the special wheel.
#pragma once

#include "engine/Component.h"
#include "shop/Settlement.h"

namespace veska {

class GiftCode : public Component {
 public:
  static constexpr auto kScene = "shop/rewards/GiftCode.qml";

  explicit GiftCode(Node root);

  void Show() { Popup(root).open(); }

 private:
  void onShown() override;
  void BtnOKOnClick();
  void RspGiftCodeCallback(const Settlement& gift);

  Input txtGiftCode = part("code");
  Label txtChipUser = part("balance");
};

}  // namespace veska
