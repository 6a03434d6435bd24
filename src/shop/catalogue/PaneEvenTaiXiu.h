// The panel of the Tài xỉu event. No service feeds it, so its entries are placeholders and no screen opens it.
#pragma once

#include "shop/catalogue/ShopEvenTaiXiu.h"

namespace veska {

class PaneEvenTaiXiu : public Component {
 public:
  static constexpr auto kScene = "shop/catalogue/PaneEvenTaiXiu.qml";

  explicit PaneEvenTaiXiu(Node root);

 private:
  void onShown() override { CapNhatTop(); }
  // Refreshes the leaderboard, now and from now on.
  void CapNhatTop();

  List ContentTopChip = part("leaders");
  Lazy<ShopEvenTaiXiu> ShopEven{root};
  TaskHandle nextRefresh;
};

}  // namespace veska
