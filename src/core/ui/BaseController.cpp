/*
 * Opens feature panels that need a check first: whether one is already there, or whether the
 * player has a clan.
 */
#include "core/ui/BaseController.h"

#include "core/state/MyInfo.h"
#include "core/ui/AlertController.h"

namespace veska::BaseController {

void OpenModuleTienIch(const Node& parent) {
  const auto isUtilities = [](const Node& child) { return child.name() == kTienIchRootName; };
  if (std::ranges::none_of(parent.children(), isUtilities)) openModule(Modules::TienIch, parent);
}

void OpenModuleInfoBangHoi(const Node& parent) {
  if (!myInfo().BangChatRoomName.isEmpty()) return openModule(Modules::BangHoi, parent);
  AlertController& alerts = AlertController::api();
  alerts.showAlert("Bạn Chưa Tham Gia Vào Bang! Vui Lòng Tham Gia Vào Ít Nhất 1 Bang",
                   {&alerts, [parent] {
                      // The parent may have gone by the time the player presses OK, so the handle
                      // is tested again.
                      if (parent) openModule(Modules::ListBangHoi, parent);
                    }});
}

}  // namespace veska::BaseController
