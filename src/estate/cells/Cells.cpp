/*
 * Fills list cells by looking up an id in the catalogues of dataHelper, writing texts and prices
 * at once and requesting pictures through API. Taps go to the callbacks or the buy panel that the
 * host hands in. showEstateItem and showPrices also serve views outside these cells, so they set
 * their parts afresh for whatever item comes next.
 */
#include "estate/cells/Cells.h"

#include "core/state/DataHelper.h"
#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "core/web/API.h"
#include "estate/TestItemInHome.h"
#include "estate/cells/SkinFigure.h"

namespace veska {

using Utilities::GetStringMoneyByLong;

Gift_Item::Gift_Item(Node root, const QString& id, onCallBackString click, onCallBackString buyClick)
    : Component(root), MyId(id) {
  const Gift_Item_Info gift = dataHelper().DuLieu_GiftItems.value(id);
  if (!gift.imgName.isEmpty()) API::Instance().Load_Gift(gift.imgName, part("picture"));
  Label(part("name")).setText(gift.ten);
  // Gems win over chips: with gem 5 and chip 2000 the cell shows 5 and sets the gems flag, with
  // gem 0 it shows 2000.
  part("price").set("text", GetStringMoneyByLong(gift.gem != 0 ? gift.gem : gift.chip));
  part("price").set("gems", gift.gem != 0);
  onClick("choose", [click, id] { click(id); });
  onClick("buy", [buyClick, id] { buyClick(id); });
}

void Gift_Item::InitCount(int soluong) {
  part("lock").show(soluong < 1);
  Label(part("count")).setNumber(soluong);
}

Item_Skin::Item_Skin(Node root, const QString& id, onCallBackString click) : Component(root), MyId(id) {
  const Skin_info* skin = dataHelper().DuLieu_Skin.find(id);
  const Picture picture = part("picture");
  // The default figure goes in first and stays for the empty id and for an id not in the
  // catalogue, which also gets a blank name.
  picture.setSprite(defaultFigure(myInfo().ID_GioiTinh));
  if (skin) API::Instance().Load_Skin(skin->imgName_Shop, picture);
  Label(part("name")).setText(skin ? skin->ten : id.isEmpty() ? "Mặc Định" : "");
  ImgUse.show(id == myInfo().MY_ID_SKIN);
  Button(root).onClick([click, id, marker = ImgUse] {
    if (!click) return;
    click(id);
    // Comes after click, so a host that unmarks the cells in its callback does not unmark this
    // one.
    marker.show();
  });
}

ItemBoderAvatarInfoView::ItemBoderAvatarInfoView(Node root, const QString& nameAvt, const Sprite& sprite,
                                                 onCallBackString click)
    : Component(root) {
  picture.setSprite(sprite);
  Button(root).onClick([click, nameAvt] { click(nameAvt); });
}

ItemSkinInShop::ItemSkinInShop(Node root, const QString& id, const QString& EndDay, TestItemInHome& panelBuy)
    : Component(root) {
  Skin_info skin = dataHelper().DuLieu_Skin.value(id);
  // Zeroed before both uses: showPrices hides the chip price and the buy panel gets a skin without
  // one.
  if (!EndDay.isEmpty()) skin.chip = 0;
  API::Instance().Load_Skin(skin.imgName_Shop, part("picture"));
  Label(part("name")).setText(skin.ten);
  Label(part("endDay")).setText(EndDay);
  part("yield").hide();
  showPrices(root, skin.gem, skin.chip);
  Button(root).onClick({&panelBuy, [&panelBuy, skin] { panelBuy.Show(skin); }});
}

ItemAssetInShop::ItemAssetInShop(Node root, const QString& id, TestItemInHome& panelBuy) : Component(root) {
  const My_Item item = dataHelper().DuLieuSanPham.value(id);
  showEstateItem(root, item, item.Revenue_chip);
  showPrices(root, item.gem, item.chip);
  Button(root).onClick({&panelBuy, [&panelBuy, item] { panelBuy.Show(item); }});
}

void showEstateItem(const Node& view, const My_Item& item, Money revenue) {
  const Picture picture = view.part("picture");
  // Clears the former item's picture, which would otherwise stay in a view used again for an item
  // without one.
  picture.setSprite({});
  if (!item.img.isEmpty()) API::Instance().Load_SprItem(item.img, picture);
  Label(view.part("name")).setText(item.ten);
  Label(view.part("points")).setNumber(item.diemtaisan);
  Label(view.part("revenue")).setText(GetStringMoneyByLong(revenue));
}

void showPrices(const Node& view, Money gems, Money chips) {
  view.part("gems").set("text", GetStringMoneyByLong(gems));
  view.part("chips").set("text", GetStringMoneyByLong(chips));
  view.part("chips").show(chips > 0);
}

}  // namespace veska
