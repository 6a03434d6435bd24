/*
 * Lets the player give a skin or a gift to the player in `userId`, and buy gifts, through two
 * lists and one alert. offerTo() sets the receiver and closes whatever was open. A tap on an item
 * checks the fee or the count held and then asks in the alert, whose button sends the request;
 * buying sends it without asking. The replies update the owned items in dataHelper(), from which
 * the lists are drawn again.
 */
#include "estate/showcase/Presents.h"

#include "core/state/MyInfo.h"
#include "core/ui/HostScreen.h"
#include "core/web/API.h"
#include "estate/EstateData.h"
#include "estate/cells/Cells.h"

namespace veska {
namespace {

// The skin being worn cannot be given away.
bool CheckShowBtnSkin() {
  const QString& worn = myInfo().MY_ID_SKIN;
  // With one skin owned and worn, 1 > 1 hides the button; with one owned and none worn, 1 > 0
  // shows it.
  return dataHelper().DuLieu_SkinSoHuu.size() > (worn.isEmpty() || worn == "-1" ? 0 : 1);
}

int giftsOwned(const QString& id) { return dataHelper().DuLieu_GiftItems_SoHuu.value(id).soluong; }

// A count of zero or less removes the entry instead of storing it.
void setGiftsOwned(const QString& id, int count) {
  auto& owned = dataHelper().DuLieu_GiftItems_SoHuu;
  if (count > 0) {
    owned[id] = {.id = id, .soluong = count};
  } else {
    owned.erase(id);
  }
}

void recordGivenSkin(const WebReply& reply) { dataHelper().DuLieu_SkinSoHuu.erase(reply["user_skinId"].id()); }
// A reply without its count keeps the gifts counted so far.
void recordBoughtGift(const WebReply& reply) {
  if (const auto count = reply["qty"].toInt()) setGiftsOwned(reply["giftId"].id(), *count);
}

}  // namespace

Presents::Presents(Node root, const Node& overlay)
    : Component(root), alert(overlay.create("estate/showcase/PresentAlert.qml")) {
  onClick("giveSkin", [this] { OpenScoll_Skin(); });
  onClick("giveGift", [this] { OpenScoll_GIFT(); });
  // Each handler copies its panel, because the list that the loop runs over is gone by the time of
  // a tap.
  for (const Node& panel : {skinPanel, giftPanel}) Button(panel.part("hide")).onClick([panel] { panel.hide(); });
  for (const char* button : {"ok", "cancel"}) Button(alert.part(button)).onClick({this, &Presents::CloseAler});
}

void Presents::offerTo(const QString& receiver) {
  userId = receiver;
  part("giveSkin").show(CheckShowBtnSkin());
  skinPanel.hide();
  giftPanel.hide();
  // A question left open from before must go, since its button would give to the new `userId`.
  CloseAler();
}

void Presents::OpenScoll_Skin() {
  const List list = skinPanel.part("list");
  list.clear();
  for (const auto& [id, skin] : dataHelper().DuLieu_SkinSoHuu) {
    if (id == myInfo().MY_ID_SKIN) continue;
    list.add([this, id](const Node& row) { attachTo<Item_Skin>(row, id, method(&Presents::Item_SkinOnClick)); });
  }
  skinPanel.show();
  giftPanel.hide();
}

void Presents::Item_SkinOnClick(const QString& id) {
  const Money fee = dataHelper().DuLieu_Skin.value(id).phitang;
  // A fee equal to the balance is enough: with a fee of 50, 49 GEM is refused and 50 is asked
  // about.
  if (myInfo().GEM < fee) return ShowAler(QString("Bạn không đủ GEM. Bạn cần %1 GEM để tặng trang phục.").arg(fee));
  ShowAler(QString("Bạn chắc chắn tặng Trang Phục này với chuyển: %1 GEM?").arg(fee),
           {this, [this, id] { XacNhan_TangSkin(id); }});
}

void Presents::XacNhan_TangSkin(const QString& id) {
  API::Instance().Request_Tang_Skin(id, userId, settleAndRecord(recordGivenSkin, {this, &Presents::RspTangSkin}));
}

void Presents::RspTangSkin(const Settlement& result) {
  if (!result.paid) return ShowAler(result.reply.failureText());
  // Redrawn only while open, because OpenScoll_Skin() also shows its panel and would hide the gift
  // list.
  if (skinPanel.active()) OpenScoll_Skin();
  redrawHeader();
  ShowAler("Tặng Trang Phục thành công.");
}

void Presents::OpenScoll_GIFT() {
  const List list = giftPanel.part("list");
  list.clear();
  for (const auto& [id, gift] : dataHelper().DuLieu_GiftItems) {
    list.add([this, id](const Node& cell) {
      Gift_Item& row =
          attachTo<Gift_Item>(cell, id, method(&Presents::Item_GIFTOnClick), method(&Presents::BtnBuyItem_OnClick));
      row.ActBtnBuy(HostScreen::current() != nullptr);  // nothing is sold inside a game
      row.InitCount(giftsOwned(id));
    });
  }
  giftPanel.show();
  skinPanel.hide();
}

void Presents::Item_GIFTOnClick(const QString& id) {
  if (giftsOwned(id) < 1) return ShowAler("Bạn cần mua vật phẩm trước khi tặng.");
  ShowAler("Bạn xác nhận tặng vật phẩm này?", {this, [this, id] { XacNhan_TangGift(id); }});
}

void Presents::XacNhan_TangGift(const QString& id) {
  // The receiver is fixed now, so that the points in the reply go to this player even if offerTo()
  // has since named another.
  const Callback<const WebReply&> show{this, std::bind_front(&Presents::RspTangGift, this, userId)};
  const auto record = [id, show](const Settlement& result) {
    if (result.reply.succeeded()) setGiftsOwned(id, giftsOwned(id) - 1);
    show(result.reply);
  };
  // Recorded on behalf of myInfo(), not of this component, so the count falls even if the showcase
  // closes before the reply. A count of 3 becomes 2, and 1 becomes 0, which removes the gift.
  API::Instance().Request_Tang_Gift(id, userId, settle(balancesOnSuccess, {&myInfo(), record}));
}

void Presents::RspTangGift(const QString& receiver, const WebReply& reply) {
  if (!reply.succeeded()) return ShowAler(reply.failureText());
  if (const auto total = reply["point"].toInt()) onPoints(receiver, *total);
  showGiftCounts();
  ShowAler("Tặng Vật Phẩm thành công!");
}

void Presents::BtnBuyItem_OnClick(const QString& id) {
  const Gift_Item_Info gift = dataHelper().DuLieu_GiftItems.value(id);
  // A GEM price of 1 or more is the one that counts; otherwise the CHIP price does. With gem 0 and
  // chip 500, the player needs 500 CHIP.
  const bool byGem = gift.gem >= 1;
  if (byGem && myInfo().GEM < gift.gem) return ShowAler("Số GEM hiện tại không đủ để thanh toán.");
  if (!byGem && myInfo().CHIP() < gift.chip) return ShowAler("Số CHIP hiện tại không đủ để thanh toán.");
  API::Instance().RequestMua_Gift(id, settleAndRecord(recordBoughtGift, {this, &Presents::RspMuaGift}));
}

void Presents::RspMuaGift(const Settlement& result) {
  if (!result.paid) return ShowAler(result.reply.failureText());
  showGiftCounts();
  redrawHeader();
  ShowAler("Mua vật phẩm thành công!");
}

// Refilling runs the rows' fillers again, and these read giftsOwned() afresh.
void Presents::showGiftCounts() { List(giftPanel.part("list")).refill(); }

void Presents::ShowAler(const QString& text, Callback<> give) {
  Label(alert.part("text")).setText(text);
  // Tells the scene whether this is a question or only a message; without `give` there is nothing
  // to confirm.
  alert.set("asks", static_cast<bool>(give));
  Button(alert.part("give")).onClick([this, give] {
    CloseAler();  // so that a second tap cannot give twice
    give();
  });
  alert.open();
}

void Presents::CloseAler() {
  List(skinPanel.part("list")).refill();  // a tapped skin is marked until the alert closes
  alert.hide();
}

}  // namespace veska
