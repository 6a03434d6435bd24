/*
 * Shows one offer at a time and buys it for chips or gems. Both Show overloads end in open, which
 * stores the offer that the buttons then read. The reply passes through settleAndRecord, so the
 * caches are updated before showOutcome hides the panel and tells the host.
 */
#include "estate/TestItemInHome.h"

#include "core/state/MyInfo.h"
#include "core/web/API.h"
#include "engine/Markup.h"
#include "estate/EstateData.h"
#include "estate/cells/Cells.h"

namespace veska {

TestItemInHome::TestItemInHome(Node root) : Component(root) {
  popup.hideOnClose();
  onClick("chips", [this] { MuaBangChip(); });
  onClick("gems", [this] { MuaBangGem(); });
}

void TestItemInHome::Show(const My_Item& item) {
  showEstateItem(root, item, item.Revenue_chip);
  TxtInfoItem.setText(descriptionOf(item));
  open({item.id, item.chip, item.gem, false});
}

void TestItemInHome::Show(const Skin_info& skin) {
  figure.wear(skin.id, myInfo().ID_GioiTinh);
  Label(part("name")).setText(skin.ten);
  TxtInfoItem.setColouredText(skinDescription(skin.thongtin));
  open({skin.id, skin.chip, skin.gem, true});
}

void TestItemInHome::open(const Offer& shown) {
  offer = shown;
  root.set("isSkin", offer.isSkin);
  showPrices(root, offer.gems, offer.chips);
  popup.open();
}

void TestItemInHome::MuaBangChip() {
  // Spares a request that the balance cannot cover; a balance equal to the price is enough.
  if (myInfo().CHIP() < offer.chips) return ThongBaoLoi("Bạn không đủ CHIP mua vật phẩm này");
  buy("chip");
}

void TestItemInHome::MuaBangGem() {
  if (myInfo().GEM < offer.gems) return ThongBaoLoi("Bạn không đủ GEM mua vật phẩm này");
  buy("gem");
}

void TestItemInHome::buy(const QString& currency) {
  // bind_front copies the offer, so the outcome concerns what was bought even if the panel shows
  // something else by then.
  const Callback<const Settlement&> done{this, std::bind_front(&TestItemInHome::showOutcome, this, offer)};
  if (offer.isSkin) return API::Instance().RequestMuaSkin(offer.id, currency, settleAndRecord(recordBoughtSkin, done));
  API::Instance().RequestMuaVatPham(offer.id, currency, settleAndRecord(recordBoughtItem, done));
}

void TestItemInHome::showOutcome(const Offer& bought, const Settlement& result) {
  // A refusal is told only in the panel that asked, while it is still shown.
  if (!result.paid) {
    if (root.active()) ThongBaoLoi(result.reply.failureText());
    return;
  }
  popup.hide();
  if (bought.isSkin) return onSkinBought();
  // The offer does not carry the kind, so it is looked up by catalogue id.
  onItemBought(CheckType(bought.id));
}

// The message may be the service's own text, so it is escaped to appear literally.
void TestItemInHome::ThongBaoLoi(const QString& msg) { alert.Show(escapeMarkup(msg)); }

}  // namespace veska
