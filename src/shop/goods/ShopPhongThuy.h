// The event shop of lucky charms ("phong thủy"): real goods, paid in chips and sent by post.
#pragma once

#include "shop/goods/GoodsOrderForm.h"

namespace veska {

class ShopPhongThuy : public Component {
 public:
  static constexpr auto kScene = "shop/goods/PanelShopPhongThuy.qml";

  explicit ShopPhongThuy(Node root);

 private:
  void GetInfoShopComplete(const QString& text);
  void addWare(const ItemPT& ware);
  void showDetails(const ItemPT& ware, const Sprite& picture);
  void showHistory(bool shown);
  void GetHistoryShopComplete(const QString& text);

  Popup GroupBuy = part("catalogue");
  List Container = part("catalogue/wares");
  Popup PopupDetail = part("details");
  Popup PopupHistory = part("history");
  List ContainerHistory = part("history/orders");
  GoodsOrderForm& PopupBuy = attach<GoodsOrderForm>("orderForm");
};

}  // namespace veska
