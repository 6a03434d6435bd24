/*
 * Fills the promotion popup from `PROMOTION_IN_APP`, notes in the preferences that it was shown,
 * and takes the player to the shop on request.
 */
#include "shop/rewards/AlertPromotion.h"

#include "core/state/MyInfo.h"
#include "core/ui/HostScreen.h"
#include "engine/platform/Platform.h"

namespace veska {

AlertPromotion::AlertPromotion(Node root) : Component(root) {
  // Set as the popup is built, so closing it without buying counts as shown too.
  platform().preferences->setInteger("isShowed", 1);
  const JSONNode dataPromote = myInfo().PROMOTION_IN_APP;
  Label(part("value")).setText("X" + dataPromote["value"].text());
  Label(part("endDate")).setText(dataPromote["end_date"].text());

  Popup(root).onClose([root] { root.destroy(); });
  onClick("buy", [root] {
    if (HostScreen* host = HostScreen::current()) host->ShopOnClick(false);
    root.destroy();
  });
}

}  // namespace veska
