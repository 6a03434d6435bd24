// The chat's utilities ("tiện ích"): short cuts to the safe box and to the clan's requests for aid.
#pragma once

#include "core/ui/BaseController.h"
#include "engine/Component.h"

namespace veska {

class TienIchController : public Component {
 public:
  static constexpr auto kScene = "social/chat/PanelTienIch.qml";
  // A module whose parent has this name was opened from the chat.
  static constexpr auto kName = BaseController::kTienIchRootName;

  explicit TienIchController(Node root);
};

}  // namespace veska
