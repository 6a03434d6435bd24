// Takes an order for one ware: how many, and where to deliver them.
#pragma once

#include "engine/Component.h"
#include "shop/Settlement.h"
#include "shop/goods/ItemPT.h"

namespace veska {

class GoodsOrderForm : public Component {
 public:
  explicit GoodsOrderForm(Node root);

  void Show(const ItemPT& ware);

 private:
  void onChangeInputQuantity();
  void onBuyItem();
  void BuyShopPhongThuyComplete(const Settlement& order);

  Input inputSoluong = part("quantity");
  Input inputChipCan = part("cost");
  ItemPT item;
  Money chipcan = 0;  // the chips needed
};

}  // namespace veska
