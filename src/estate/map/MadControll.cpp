/*
 * Draws one estate as a fixed row of spots, either the player's own or that of a visited player.
 * Both take the same path: a map from slot to item goes through draw() to drawSlot(), and the own
 * flag decides whether empty spots get a marker. Each spot remembers the id of what it shows,
 * which the tap handlers and place() read back. place() changes the picture before the service has
 * answered, and its reply handler then redraws everything from the stored map.
 */
#include "estate/map/MadControll.h"

#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "core/web/API.h"
#include "estate/EstateData.h"

namespace veska {
namespace {

constexpr auto kHousePlaceholder = "🏠";
constexpr auto kEmptyPlot = "Estate/plot";

}  // namespace

MadControll::MadControll(Node root) : Component(root) {
  // The index in spots is the slot number itself, and every later lookup relies on that.
  for (int slot = 0; slot < kEstateSlots; ++slot) spots.push_back({part(QString("spot%1").arg(slot))});
}

void MadControll::Init() {
  UpdateShield(myInfo().KHIEN_PIRATE);
  draw(dataHelper().DuLieuMap, true);
}

void MadControll::XemTaiSan(const QString& idUser) {
  // Remembers the latest request, so that a late reply is ignored: after asking for A and then B,
  // A's answer no longer matches and cannot overwrite B's estate. The shield and spots are cleared
  // now so that the last estate does not linger meanwhile.
  visited = idUser;
  shield.hide();
  draw({}, false);
  API::Instance().RequestVatPham_SoHuu_Enemy(idUser, {this, [this, idUser](const QString& text) {
                                                        if (idUser == visited) RspLayDuLieuVatPham_SoHuu(text);
                                                      }});
}

void MadControll::RspLayDuLieuVatPham_SoHuu(const QString& text) {
  const JSONNode reply = JSONNode::Parse(text);
  // XemTaiSan() has hidden the shield, so after a reply that is not an object it stays hidden
  // rather than showing a number.
  if (reply.isObject()) UpdateShield(reply["shield"].asInt());
  readVisitedEstate(reply["placed_assets"]);
  XemNha();
}

void MadControll::XemNha() {
  spots[kHouseSlot].picture.setSprite(kHousePlaceholder);
  draw(dataHelper().DuLieuMap_Enemy, false);
}

void MadControll::UpdateShield(int value) {
  txtShield.setNumber(value);
  shield.show();
}

void MadControll::onSlotTap(Callback<int> handler) {
  root.set("tappable", true);
  for (int slot = 0; slot < kEstateSlots; ++slot) spots[slot].button.onClick([handler, slot] { handler(slot); });
}

void MadControll::AddCallBackClickItem(onCallBackString handler) {
  // The id is looked up at the tap, not when the handler is set, so it matches what the spot shows
  // by then.
  onSlotTap({this, [this, handler](int slot) { handler(spots[slot].id); }});
}

void MadControll::place(int slot, const QString& ownedId, Callback<> answered) {
  auto& ownedItems = dataHelper().DuLieuSoHuu_V2;
  // An id that is not among the owned items ends the call here: nothing is drawn or sent, and
  // answered is not called.
  My_Item_SoHuu* item = ownedItems.find(ownedId);
  if (!item) return;
  // The service expects level 0 for a house that already stands there.
  const std::int64_t level = slot == kHouseSlot && item->InMad ? 0 : item->Level;
  // The level had to be worked out above, before InMad turns true, or every house would go out as
  // level 0. Clearing the replaced item comes before marking the new one, so that putting an item
  // back on its own spot leaves it marked.
  if (My_Item_SoHuu* replaced = ownedItems.find(spots.at(slot).id)) replaced->InMad = false;
  item->InMad = true;
  // Only the two ids are filled in, which is enough for the picture. The level, revenue and health
  // would show as defaults, so the info is hidden until the reply redraws the map.
  drawSlot(slot, {.id = ownedId, .idTong = item->idTong}, true);
  spots[slot].info.hide();

  const auto takeReply = [this, answered](const QString& text) {
    if (!readPlacement(text)) recountOwnMap();
    // Init() draws from DuLieuMap, which place() does not itself touch, so the early drawing is
    // replaced whether the service agreed or not.
    Init();
    answered();
  };
  API::Instance().RequestDatVatPhamTrenMad(ownedId, slot, item->idTong, QString::number(level), {this, takeReply});
}

void MadControll::draw(const std::map<int, Item_InMad>& map, bool own) {
  // Slots missing from the map are drawn too, as a default item, which wipes whatever stood there
  // before.
  for (int slot = 0; slot < kEstateSlots; ++slot) drawSlot(slot, map.contains(slot) ? map.at(slot) : Item_InMad(), own);
}

void MadControll::drawSlot(int slot, const Item_InMad& item, bool own) {
  Spot& spot = spots[slot];
  // The house slot is never left empty: without an item it takes the default house's id, and so
  // gets neither marker nor info. Any other slot keeps an empty id.
  spot.id = slot == kHouseSlot && item.id.isEmpty() ? kDefaultHouseId : item.id;
  const bool defaultHouse = spot.id == kDefaultHouseId;
  spot.addMarker.show(own && spot.id.isEmpty());
  EditInfoItemInMad(slot, item, !spot.id.isEmpty() && !defaultHouse);

  // The default house has no owned item behind it, so its image is found by its own id, and the
  // others by their catalogue id.
  const QString image = dataHelper().DuLieuTenImgTheoID.value(defaultHouse ? spot.id : item.idTong);
  if (!image.isEmpty()) return API::Instance().Load_SprItem(image, spot.picture);
  spot.picture.setSprite(slot == kHouseSlot ? kHousePlaceholder : kEmptyPlot);
}

void MadControll::EditInfoItemInMad(int slot, const Item_InMad& item, bool shown) {
  const Spot& spot = spots.at(slot);
  spot.level.setText(QString("Level %1").arg(item.Level));
  spot.revenue.setText(Utilities::GetStringMoneyByLong(item.DoanhThu));
  spot.health.setFill(healthShare(item.MauHienTai, item.MauTong));
  spot.info.show(shown);
}

void MadControll::showEmpty(int slot) const { spots.at(slot).picture.setSprite(kEmptyPlot); }

}  // namespace veska
