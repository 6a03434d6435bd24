// Shows the rules of the game ("luật chơi"), which the room's scene holds in `rules`: one page or two.
#pragma once

#include "engine/Component.h"

namespace veska {

class PanelLuatChoiController : public Component {
 public:
  static constexpr auto kScene = "rooms/common/PanelLuatChoi.qml";

  explicit PanelLuatChoiController(Node root) : Component(root) {
    Popup(root).hideOnClose();
    onClick("turnPage", [root] { root.set("page", 1 - root.get("page").toInt()); });
  }

  void OpenMe(const QVariant& pages) {
    root.set("page", 0);
    root.set("pages", pages);
    Popup(root).open();
  }
};

}  // namespace veska
