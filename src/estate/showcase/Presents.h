// Giving ("tặng") another player one of one's own skins, and buying and giving gifts.
#pragma once

#include "engine/Component.h"
#include "engine/OrderedMap.h"
#include "shop/Settlement.h"

namespace veska {

class Gift_Item;
class Item_Skin;

class Presents : public Component {
 public:
  Presents(Node root, const Node& overlay);

  // Starts afresh, with both lists closed.
  void offerTo(const QString& userId);

  // A gift has raised that player's skin points to this total.
  Callback<const QString& /*userId*/, int> onPoints;

 private:
  void OpenScoll_Skin();
  void Item_SkinOnClick(const QString& id);
  void XacNhan_TangSkin(const QString& id);
  void RspTangSkin(const Settlement& result);

  void OpenScoll_GIFT();
  void Item_GIFTOnClick(const QString& id);
  void XacNhan_TangGift(const QString& id);
  void RspTangGift(const QString& receiver, const WebReply& reply);
  void BtnBuyItem_OnClick(const QString& id);
  void RspMuaGift(const Settlement& result);
  void showGiftCounts();

  // With `give` it asks; without, it only tells.
  void ShowAler(const QString& text, Callback<> give = {});
  void CloseAler();

  Node skinPanel = part("skins");
  Node giftPanel = part("gifts");
  Popup alert;
  QString userId;
};

}  // namespace veska
