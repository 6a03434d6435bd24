// The safe box as a module of its own, which the chat's utilities open. The box is made with the answer to
// the check of its state; until then the popup shows a spinner.
#pragma once

#include "core/web/API.h"
#include "shop/bank/KetSatConTroll.h"

namespace veska {

class SafeBoxPopup : public Component {
 public:
  static constexpr auto kScene = "shop/bank/SafeBoxPopup.qml";
  static constexpr auto kModule = "Modules/KETSAT";

  explicit SafeBoxPopup(Node root) : Component(root) {
    Popup(root).onClose([this] { close(); });
    API::Instance().RequestCheckPass({this, [this](const QString& checked) { box->showFromChat(checked); }});
  }

 private:
  void close() {
    root.hide();  // lets the box see to a transaction that is still unanswered
    root.destroy();
  }

  LaterParts<KetSatConTroll> box{part("boxSpot"),
                                 [this]() -> KetSatConTroll& { return attach<KetSatConTroll>("safeBox"); },
                                 [this](KetSatConTroll& made) {
                                   made.onChecked = {this, [this](bool opened) {
                                                       if (!opened) close();
                                                     }};
                                 }};
};

}  // namespace veska
