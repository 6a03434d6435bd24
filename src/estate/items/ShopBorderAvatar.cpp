/*
 * Ties the item shop together: it attaches the shelves and the buying panel, fills the lists for
 * the tabs and keeps the displayed balances current. Borders, protective items and colours are
 * listed by their own shelves, while estate items and skins take turns in the one list, offers.
 * Purchases come back here through callbacks, which redraw the chips and gems at the top.
 */
#include "estate/items/ShopBorderAvatar.h"

#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "estate/EstateData.h"
#include "estate/TestItemInHome.h"
#include "estate/cells/Cells.h"
#include "estate/items/BorderShelf.h"
#include "estate/items/NameColourShelf.h"
#include "estate/items/ProtectionShelf.h"
#include "shop/purchase/Purchases.h"

namespace veska {

// popupAlert has to be declared before the shelves in the class, as members are initialized in
// that order and two of the shelves are given a reference to it here.
ShopBorderAvatar::ShopBorderAvatar(Node root)
    : Component(root),
      borders(attach<BorderShelf>("borders", part("borderBox"), popupAlert)),
      protection(attach<ProtectionShelf>("protection", part("protectionBox"))),
      colours(attach<NameColourShelf>("colours", popupAlert)),
      PanelBuy(attach<TestItemInHome>("buyPanel")) {
  onClick("back", [this] { close(); });
  for (const QString kind : {kHouse, kShop, kCar}) onClick(kind + "Tab", [this, kind] { listEstateItems(kind); });
  onClick("protectionTab", [this] { protection.InitScroll_AvoidItem(); });
  onClick("colourTab", [this] { colours.InitScroll_MauChu(); });
  onClick("skinTab", [this] { InitScroll_Skin(); });

  // The three shelves show their own notices, so only the balances are left to redraw. Purchases
  // through PanelBuy also need the notice, and go through ThongBaoMuaThanhCong().
  for (Callback<>* bought : {&borders.onBought, &protection.onBought, &colours.onBought})
    *bought = {this, &ShopBorderAvatar::UpDatePrice};
  PanelBuy.onItemBought = {this, [this](const QString&) { ThongBaoMuaThanhCong(); }};
  PanelBuy.onSkinBought = {this, [this] {
                             // Owned skins are left out of the list, so it is built again once one
                             // has been bought.
                             InitScroll_Skin();
                             ThongBaoMuaThanhCong();
                           }};
}

void ShopBorderAvatar::open() {
  root.bringToFront();
  root.show();
  // The constructor gives the borders no tab handler that fills them, so their list is brought up
  // to date at each opening.
  borders.InitPanelBuyBorAvatar();
  InitTop();
}

void ShopBorderAvatar::close() {
  root.hide();
  // Purchases may have changed the balances while the shop was open, and the screen behind shows
  // them in its header.
  redrawHeader();
}

void ShopBorderAvatar::InitTop() {
  avatar.showMe();
  Label(part("playerName")).setText(myInfo().NAME);
  UpDatePrice();
}

void ShopBorderAvatar::UpDatePrice() {
  Label(part("ownChips")).setText(Utilities::GetStringMoneyByLong(myInfo().CHIP()));
  Label(part("ownGems")).setText(Utilities::GetStringMoneyByLong(myInfo().GEM));
}

void ShopBorderAvatar::listEstateItems(const QString& kind) {
  offers.clear();
  offers.scrollToStart();
  // The default house is not offered: it is what a map falls back on when no other house has been
  // placed.
  for (const auto& [id, item] : catalogueOf(kind))
    if (id != kDefaultHouseId)
      offers.add([this, id](const Node& row) { attachTo<ItemAssetInShop>(row, id, PanelBuy); });
}

// Special skins come first and carry their end day; the ordinary ones follow without one. A skin
// in both catalogues, say id 7, is listed once, as special, because the second loop passes over
// it. Inactive and owned skins are dropped from both.
void ShopBorderAvatar::InitScroll_Skin() {
  const DataHelper& data = dataHelper();
  const auto offer = [&](const Skin_info& skin, const QString& endDay) {
    if (skin.isActive && !data.DuLieu_SkinSoHuu.contains(skin.id)) {
      offers.add(
          [this, id = skin.id, endDay](const Node& row) { attachTo<ItemSkinInShop>(row, id, endDay, PanelBuy); });
    }
  };
  // This also runs after a purchase, not only from a tap on the tab, so the toggle is set here to
  // match the list.
  Toggle(part("skinTab")).setOn();
  offers.clear();
  offers.scrollToStart();
  for (const auto& [id, skin] : data.DuLieu_Skin_Special) offer(skin, skin.NgayKetThuc);
  for (const auto& [id, skin] : data.DuLieu_Skin)
    if (!data.DuLieu_Skin_Special.contains(id)) offer(skin, {});
}

// The purchase has just spent chips or gems, which the top of the shop shows.
void ShopBorderAvatar::ThongBaoMuaThanhCong() {
  // Opening the shop again shows the balance; a notice kept for then would be stale.
  if (!root.active()) return;
  UpDatePrice();
  popupAlert.Show(kPurchaseSucceeded);
}

}  // namespace veska
