// The safe box as a module of its own, which the chat's utilities open.
#pragma once

#include "shop/bank/KetSatConTroll.h"

namespace veska {

class SafeBoxPopup : public Component {
 public:
  static constexpr auto kScene = "shop/bank/SafeBoxPopup.qml";
  static constexpr auto kModule = "Modules/KETSAT";

  explicit SafeBoxPopup(Node root) : Component(root) {
    Popup(root).onClose([this] { close(); });
    box.onChecked = {this, [this](bool opened) {
                       if (!opened) close();
                     }};
    box.OpenFromChatTienIch();
  }

 private:
  void close() {
    root.hide();  // lets the box see to a transaction that is still unanswered
    root.destroy();
  }

  KetSatConTroll& box = attach<KetSatConTroll>("safeBox");
};

}  // namespace veska
