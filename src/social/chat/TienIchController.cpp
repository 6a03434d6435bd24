/*
 * Wires the utilities panel, where either short cut opens its module with this root as the parent
 * and clan aid shows only while ID_BANG is set.
 */
#include "social/chat/TienIchController.h"

#include "core/state/MyInfo.h"
#include "core/ui/BaseController.h"
#include "shop/bank/SafeBoxPopup.h"

namespace veska {

TienIchController::TienIchController(Node root) : Component(root) {
  // BanghoiController compares its parent's name with this one to start on the aid list.
  root.setName(kName);
  part("clanAid").show(!myInfo().ID_BANG.isEmpty());
  onClick("closeUtilities", [root] { root.destroy(); });
  onClick("openSafeBox", [root] { openModule(SafeBoxPopup::kModule, root); });
  onClick("clanAid", [root] { openModule(Modules::BangHoi, root); });
}

}  // namespace veska
