// The clan's applicants awaiting approval ("chờ duyệt"), and the owner's settings ("cấu hình").
#pragma once

#include "core/net/GamePacket.h"
#include "engine/Component.h"

namespace veska {

class ChoDuyetController : public Component {
 public:
  explicit ChoDuyetController(Node root) : Component(root) {}

  void Show();
  void OnChatResponse(const GamePacket& packet);

 private:
  void answer(List::Entry entry, const QString& userId, int response);

  List container = root;
};

// Filled from the clan's values each time it is shown; it keeps nothing of its own.
class CauHinhBang : public Component {
 public:
  static constexpr auto kScene = "social/clan/SettingsView.qml";

  explicit CauHinhBang(Node root);

  void Show();
  void SetDropdownIndex(int index) { DropDownVip.setIndex(index); }

 private:
  void DongY();

  Toggle ToggleDuyet = part("ToggleDuyet");
  Dropdown DropDownVip = part("DropDownVip");
  Toggle AllowCuuTro = part("AllowCuuTro");
  Input MaxChipCuuTro = part("MaxChipCuuTro");
};

}  // namespace veska
