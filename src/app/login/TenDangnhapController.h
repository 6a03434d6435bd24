// Lets the player choose a display name ("tên đăng nhập") when a sign-in asks for one.
#pragma once

#include "engine/Component.h"

namespace veska {

class TenDangnhapController : public Component {
 public:
  explicit TenDangnhapController(Node root);

  void Show(const QString& name, const QStringList& suggestions, bool available);
  void ClearData();

  Callback<> onConfirm;

 private:
  // The picker grows to make room for the suggestions ("gợi ý").
  void ThayDoiKichThuoc(bool withSuggestions);

  Input InputName = part("name");
  Node TenGoiY = part("suggestions");
  Label TxtThongBaoTrungTen = part("availability");
  std::vector<Node> ButtonNames = part("names").children();
};

}  // namespace veska
