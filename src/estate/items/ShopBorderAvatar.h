// The item shop: borders, estate items, protective items, name colours and skins, a tab for each.
// The home screen and the room list have one each.
#pragma once

#include "core/ui/AvatarView.h"
#include "core/ui/PopupAlertManager.h"

namespace veska {

class BorderShelf;
class NameColourShelf;
class ProtectionShelf;
class TestItemInHome;

class ShopBorderAvatar : public Component {
 public:
  static constexpr auto kScene = "estate/items/ShopBorderAvatar.qml";

  explicit ShopBorderAvatar(Node root);

  // On the tab that was shown last.
  void open();

 private:
  void close();
  void InitTop();
  void UpDatePrice();
  void listEstateItems(const QString& kind);
  void InitScroll_Skin();
  void ThongBaoMuaThanhCong();

  AvatarView avatar = part("avatar");
  List offers = part("offers");
  PopupAlertManager& popupAlert = attach<PopupAlertManager>("alert");
  BorderShelf& borders;
  ProtectionShelf& protection;
  NameColourShelf& colours;
  TestItemInHome& PanelBuy;
};

}  // namespace veska
