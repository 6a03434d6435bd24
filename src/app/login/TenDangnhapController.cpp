#include "app/login/TenDangnhapController.h"

namespace veska {
namespace {

constexpr int kLongestName = 30;
constexpr Point ViTriBanDau{81, 39};
constexpr Point ViTriKhiGoiY{81, -59};
constexpr Size kPlainSize{831, 266};
constexpr Size kSizeWithSuggestions{831, 533};

}  // namespace

TenDangnhapController::TenDangnhapController(Node root) : Component(root) {
  InputName.setLimit(kLongestName);
  onClick("confirmName", [this] { onConfirm(); });
}

void TenDangnhapController::Show(const QString& name, const QStringList& suggestions, bool available) {
  InputName.setText(name);
  for (int index = 0; const Button button : ButtonNames) {
    const QString suggestion = suggestions.value(index);
    button.show(index++ < suggestions.size());
    button.setText(suggestion);
    button.onClick([this, suggestion] { InputName.setText(suggestion); });
  }
  TxtThongBaoTrungTen.setText(available ? "Bạn có thẻ sử dụng Tên " + InputName.text()
                                        : "Tên " + InputName.text() + " đã có người sử dung, Vui lòng chọn tên khác");
  ThayDoiKichThuoc(true);
  root.show();
}

void TenDangnhapController::ClearData() {
  InputName.clear();
  TxtThongBaoTrungTen.setText({});
  ThayDoiKichThuoc(false);
}

void TenDangnhapController::ThayDoiKichThuoc(bool withSuggestions) {
  root.setSize(withSuggestions ? kSizeWithSuggestions : kPlainSize);
  root.setPosition(withSuggestions ? ViTriKhiGoiY : ViTriBanDau);
  TenGoiY.show(withSuggestions);
}

}  // namespace veska
