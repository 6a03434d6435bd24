/*
 * Lists the avatar borders that can be bought and takes one through its purchase. Each catalogue
 * entry is first turned into an Offer, whose copy then travels from the row to the box, the buy
 * button, the local check and the reply. Check() and the service speak the same status codes, so
 * explainRefusal() words a refusal from either side. A paid purchase tells the owner through
 * onBought, then redraws the header and hides the box.
 */
#include "estate/items/BorderShelf.h"

#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "core/web/API.h"
#include "estate/EstateData.h"

namespace veska {
namespace {

// These values must stay equal to the service's own: explainRefusal() is given the status of a
// reply as well as the result of Check().
enum Refusal { AlreadyOwned = -1, NoSuchBorder = -2, VipTooLow = -3, TooFewChips = -4, TooFewGems = -5 };

bool CheckSoHuu(int id) { return std::ranges::count(myInfo().MY_BORDERS_AVATAR, id) > 0; }

Sprite pictureOf(int id) { return DataHelper::GetBoderAvatar_Shop(QString::number(id)); }

// The reply's list replaces the owned one as a whole, but a reply without an array leaves the old
// list alone rather than emptying it.
void recordOwnedBorders(const WebReply& reply) {
  if (!reply["avatar_border"].isArray()) return;
  myInfo().MY_BORDERS_AVATAR.clear();
  // An entry that is no number names no border; read as 0 it would give the player border 0.
  for (const JSONNode id : reply["avatar_border"]) {
    if (const std::optional<int> border = id.toInt()) myInfo().MY_BORDERS_AVATAR.push_back(*border);
  }
}

}  // namespace

// An empty chip text is what makes a border cost gems: chip "" with gem "50" gives 50 gems, while
// chip "2000" gives 2000 chips whatever the gem text says. An id or price that does not parse
// yields no offer, and so no row; an unreadable VIP level counts as 0, which asks nothing of the
// player.
std::optional<BorderShelf::Offer> BorderShelf::Offer::of(const BoderAvatar& border) {
  const bool byGem = border.chip.isEmpty();
  const auto id = parseInt(border.id);
  const auto price = parseLong(byGem ? border.gem : border.chip);
  if (!id || !price) return {};
  return Offer{*id, parseInt(border.vip_require).value_or(0), byGem, *price};
}

QString BorderShelf::Offer::priceText() const {
  return byGem ? QString::number(price) : Utilities::GetStringMoneyByLong(price);
}

BorderShelf::BorderShelf(Node root, Popup box, PopupAlertManager& alert)
    : Component(root), PanelMua(box), alert(alert) {
  PanelMua.hideOnClose();
}

void BorderShelf::InitPanelBuyBorAvatar() {
  PanelMua.hide();
  list.clear();
  // The loop below builds its keys by counting, so it relies on ids that run on from 0 without
  // gaps: a catalogue of 5 is asked for "1" to "4".
  const auto& catalogue = dataHelper().DicDataBoderAvatar;
  // Border 0 is not for sale.
  for (int key = 1; key < catalogue.size(); ++key) {
    const auto offer = Offer::of(catalogue.value(QString::number(key)));
    if (offer && !CheckSoHuu(key)) addRow(*offer);
  }
}

void BorderShelf::addRow(const Offer& offer) {
  // The handlers take a copy of the offer, since the one passed in ends with its turn of the
  // caller's loop.
  list.add([=, this](const Node& filled) {
    const Button row = filled;
    Picture(row.part("picture")).setSprite(pictureOf(offer.id));
    Label(row.part("name")).setText(QString("VIP %1").arg(offer.vip));
    row.part("price").set("text", offer.priceText());
    row.part("price").set("gems", offer.byGem);
    row.onClick([this, offer] { MoPanelMua(offer); });
  });
}

void BorderShelf::MoPanelMua(const Offer& offer) {
  Picture(PanelMua.part("picture")).setSprite(pictureOf(offer.id));
  Label(PanelMua.part("vip")).setText(QString("VIP%1").arg(offer.vip));
  Picture(PanelMua.part("currency")).setSprite(offer.byGem ? "Icon/gem" : "Icon/chip");
  const QString price = offer.priceText();
  Label(PanelMua.part("cost")).setColouredText(offer.byGem ? "<color=#49EEFDFF>" + price + "</color>" : price);
  // One box serves all the rows, so the button is bound at each opening to the offer that is being
  // shown.
  Button(PanelMua.part("buy")).onClick([this, offer] { BtnMuaClick(offer); });
  PanelMua.open();
}

void BorderShelf::BtnMuaClick(const Offer& offer) {
  if (const auto refusal = Check(offer)) return explainRefusal(offer, *refusal);
  API::Instance().RequestBuyAvatarBorder(
      offer.id, settleAndRecord(recordOwnedBorders, {this, std::bind_front(&BorderShelf::RspBuyBorder, this, offer)}));
}

// The order decides which reason the player hears: at VIP 2, an offer for VIP 5 is refused for the
// level even if the money is short too. A balance equal to the price is enough.
std::optional<int> BorderShelf::Check(const Offer& offer) {
  const MyInfo& me = myInfo();
  if (me.MY_ID_VIP < offer.vip) return VipTooLow;
  if ((offer.byGem ? me.GEM : me.CHIP()) < offer.price) return offer.byGem ? TooFewGems : TooFewChips;
  if (!dataHelper().DicDataBoderAvatar.contains(QString::number(offer.id))) return NoSuchBorder;
  // The row of a bought border stays in the list, and this keeps a second tap on it from sending
  // another request.
  if (CheckSoHuu(offer.id)) return AlreadyOwned;
  return {};
}

void BorderShelf::RspBuyBorder(const Offer& offer, const Settlement& result) {
  if (!result.paid) return explainRefusal(offer, result.reply.status().value_or(0));
  onBought();
  redrawHeader();
  PanelMua.hide();
  alert.Show("Giao dịch thành công!");
}

void BorderShelf::explainRefusal(const Offer& offer, int status) {
  switch (status) {
    case AlreadyOwned: return alert.Show("Bạn đã sở hữu khung Avatar này!");
    case NoSuchBorder: return alert.Show("Khung Avatar không tồn tại!");
    case VipTooLow: return alert.Show(QString("Bạn cần đạt VIP %1 để được sỡ hữu khung Avatar này!").arg(offer.vip));
    case TooFewChips: return alert.Show("Không đủ CHIP!");
    case TooFewGems: return alert.Show("Không đủ GEM!");
    default: break;
  }
}

}  // namespace veska
