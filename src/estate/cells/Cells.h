// The list cells of skins, gifts, borders and things on sale. Each has the QML file of its name:
//   List { row: Item_Skin {} }    and    list.add([=](const Node& row) { attachTo<Item_Skin>(row, id, click); })
#pragma once

#include "core/BaseCallBack.h"
#include "engine/Component.h"

namespace veska {

class TestItemInHome;
struct My_Item;

// A gift with its price and the number owned.
class Gift_Item : public Component {
 public:
  Gift_Item(Node root, const QString& id, onCallBackString click, onCallBackString buyClick);

  // With none owned the cell is shown locked, but still reports taps.
  void InitCount(int soluong);
  void ActBtnBuy(bool shown) { part("buy").show(shown); }
  void CloseUse() { part("inUse").hide(); }

  const QString MyId;
};

// An owned skin; the empty id is the default figure. A tap marks it, and the host unmarks the others.
class Item_Skin : public Component {
 public:
  Item_Skin(Node root, const QString& id, onCallBackString click);

  void CloseUse() { ImgUse.hide(); }

  const QString MyId;

 private:
  Node ImgUse = part("inUse");
};

// One avatar or border to choose.
class ItemBoderAvatarInfoView : public Component {
 public:
  ItemBoderAvatarInfoView(Node root, const QString& nameAvt, const Sprite& sprite, onCallBackString click);

  const Picture picture = part("picture");
};

// The item shop's cells, both on ShopCell.qml. A tap opens the buy panel.
class ItemSkinInShop : public Component {
 public:
  // An end date marks an event skin, which is sold for gems only.
  ItemSkinInShop(Node root, const QString& id, const QString& EndDay, TestItemInHome& panelBuy);
};

class ItemAssetInShop : public Component {
 public:
  ItemAssetInShop(Node root, const QString& id, TestItemInHome& panelBuy);
};

// Fills the parts "picture", "name", "points" and "revenue" that every view of an estate item has.
void showEstateItem(const Node& view, const My_Item& item, std::int64_t revenue);
// Fills the Price parts "gems" and "chips", hiding the second when the thing is not sold for chips.
void showPrices(const Node& view, std::int64_t gems, std::int64_t chips);

}  // namespace veska
