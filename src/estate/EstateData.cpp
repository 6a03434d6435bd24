/*
 * Turns the web service's replies into the shared DataHelper and MyInfo state.
 * requestEstateCatalogues asks for the catalogues, and the readers of owned and placed items look
 * kinds, prices and asset points up in them, so the item catalogue has to be there first: without
 * it kinds come out empty and earnings 0. readOwnEstate reads the owned items before the map,
 * because each placed item is matched with its owned one. The record functions apply one paid
 * action to the same caches, and upgrades and repairs are carried on to the map and its total.
 */
#include "estate/EstateData.h"

#include "core/state/MyInfo.h"
#include "core/web/API.h"

namespace veska {
namespace {

using EstateMap = std::map<int, Item_InMad>;

// For a player without possessions the service sends a bare false in place of an object.
// readOwnEstate and readOwnSkins let it through as a valid reply.
bool ownsNothing(const JSONNode& reply) { return reply.text() == "false"; }
QString textOrEmpty(const JSONNode& value) { return value.isNull() ? QString() : value.text(); }

void RspLayTinhTrangHonNhan(const QString& text) {
  // Tests whether there is a number, not its value: a gender of 0 is stored too, while an
  // unreadable one leaves the known gender alone.
  if (const auto gender = JSONNode::Parse(text)["gender"].toInt()) myInfo().ID_GioiTinh = *gender;
}

void RspLayDuLieuVatPham(const QString& text) {
  DataHelper& data = dataHelper();
  const JSONNode entries = JSONNode::Parse(text)["data"];
  // Loaded once. The flag is set only after the last entry, so a list that broke off at a bad
  // number can be read again, and the repeat overwrites the earlier entries by id.
  if (data.IsInitItemShop || !entries.isArray()) return;
  for (const JSONNode entry : entries) {
    const auto chip = entry["price"]["chip"].toLong(), gem = entry["price"]["gem"].toLong();
    const auto points = entry["asset_point"].toInt();
    if (!chip || !gem || !points) return;  // the next visit of home tries again
    const QString kind = entry["type"].text();
    My_Item item{.ten = entry["name"].text(),
                 .thongtin = entry["info"].text(),
                 .id = entry["id"].id(),
                 .img = entry["image"].text(),
                 .chip = *chip,
                 .gem = *gem,
                 .diemtaisan = *points};
    // The buy panel shows earnings at level 1: a house of 3,000,000 chips gets 3,000 here.
    item.Revenue_chip = revenueAt(item, kind, 1);
    data.DuLieuTenImgTheoID[item.id] = item.img;
    data.DuLieuDiemTaiSan[item.id] = item.diemtaisan;
    // DuLieuSanPham takes every kind together, for lookups by id alone. The three maps after it
    // split the items by kind, and CheckType tells a kind by which of them has the id.
    data.DuLieuSanPham[item.id] = item;
    if (kind == kHouse) data.DuLieuNha[item.id] = item;
    if (kind == kShop) data.DuLieuShop[item.id] = item;
    if (kind == kCar) data.DuLieuXe[item.id] = item;
  }
  data.IsInitItemShop = true;
}

void RspLayDuLieu_Skin(const QString& text) {
  const JSONNode reply = JSONNode::Parse(text);
  if (!reply["skins"].isArray()) return;
  DataHelper& data = dataHelper();
  // Skins have no loaded flag: each reply with a list replaces both maps, so a skin the service
  // has dropped disappears here as well.
  data.DuLieu_Skin.clear();
  data.DuLieu_Skin_Special.clear();
  const auto fee = reply["transfer_fee"].toLong();
  if (!fee) return;
  for (const JSONNode entry : reply["skins"]) {
    const auto chip = entry["price"]["chip"].toLong(), gem = entry["price"]["gem"].toLong();
    const auto special = entry["isSpecial"].toInt(), status = entry["status"].toInt();
    if (!chip || !gem || !special || !status) return;
    // An end date counts only together with a start date: where fromDate is null, toDate is left
    // out too. The reply has a single transfer fee, which is copied into each skin.
    const Skin_info skin{.ten = entry["name"].text(),
                         .thongtin = entry["description"].text(),
                         .id = entry["_id"].id(),
                         .imgName_Shop = entry["imageShop"].text(),
                         .imgName_Skin = entry["image"].text(),
                         .BundleName_Skin = textOrEmpty(entry["bundleName"]),
                         .NgayBatDau = textOrEmpty(entry["fromDate"]),
                         .NgayKetThuc = entry["fromDate"].isNull() ? QString() : textOrEmpty(entry["toDate"]),
                         .chip = *chip,
                         .gem = *gem,
                         .phitang = *fee,
                         .isEventSkin = *special != 0,
                         .isActive = *status == 1};
    data.DuLieu_Skin[skin.id] = skin;
    // An event skin is in both maps, so DuLieu_Skin alone still finds any skin that was read.
    if (skin.isEventSkin) data.DuLieu_Skin_Special[skin.id] = skin;
  }
}

void RspLayDuLieu_GiftItems(const QString& text) {
  DataHelper& data = dataHelper();
  const JSONNode gifts = JSONNode::Parse(text);
  // The same one-time loading as for the items: until a whole list has been read, a later reply
  // may fill in what is absent.
  if (data.IsInit_GiftInfo || !gifts.isArray()) return;
  for (const JSONNode gift : gifts) {
    const auto chip = gift["chip"].toLong(), gem = gift["gem"].toLong();
    const auto point = gift["point"].toInt();
    if (!chip || !gem || !point) return;
    const QString id = gift["id"].id();
    data.DuLieu_GiftItems[id] = {.ten = gift["name"].text(),
                                 .id = id,
                                 .imgName = gift["images"].text(),
                                 .chip = *chip,
                                 .gem = *gem,
                                 .point = *point};
  }
  data.IsInit_GiftInfo = true;
}

// Slot 0 of a map that holds nothing there is the default house; every slot that holds something keeps it.
void HienThiMadMacDinh(EstateMap& map) {
  // try_emplace looks at the key alone: a slot already in the map stays as it is, even if the item
  // in it is empty.
  map.try_emplace(kHouseSlot, Item_InMad{.id = kDefaultHouseId, .idTong = kDefaultHouseId});
  for (int slot = kHouseSlot + 1; slot < kEstateSlots; ++slot) map.try_emplace(slot);
}

// What another player's map, or the service after a change to the own map, says stands where. Its earnings are
// those of the slot's kind.
EstateMap parsePlaced(const JSONNode& placedAssets) {
  EstateMap map;
  for (const JSONNode entry : placedAssets) {
    const auto slot = entry["pos"].toInt();
    // Without a readable position there is no slot to put the entry in, so it alone is skipped. Of
    // two entries for one slot, the later wins.
    if (!slot) continue;
    const QString idTong = entry["id_asset"].id();
    const std::int64_t level = entry["level"].asLong();
    // The slot decides which catalogue is searched. A car's id on slot 2 would be sought among the
    // shops and earn 0, whereas readOwnMap goes by the owned item's kind.
    map[*slot] = {.id = entry["id"].id(),
                  .idTong = idTong,
                  .Level = level,
                  .DoanhThu = GetDoanhThuByIDTong(idTong, level, kindOfSlot(*slot)),
                  .MauHienTai = entry["health"].asLong(),
                  .MauTong = entry["max_health"].asLong()};
  }
  return map;
}

// All eight slots: with no list at all, the default house and seven empty ones.
EstateMap wholeMap(const JSONNode& placedAssets) {
  EstateMap map = parsePlaced(placedAssets);
  if (!placedAssets.isArray()) HienThiMadMacDinh(map);
  // Fills the gaps of a list that names only some slots. With an empty array slot 0 ends up empty
  // too, as the default house is for a reply without a list.
  for (int slot = 0; slot < kEstateSlots; ++slot) map.try_emplace(slot);
  return map;
}

void ThemDuLieuSoHuu(const QString& id, const QString& idTong, int level, Money health, Money fullHealth) {
  DataHelper& data = dataHelper();
  const QString kind = CheckType(idTong);
  // Has to come before the assignment below, which adds the id: an item read a second time then
  // replaces its entry without counting its asset points twice.
  if (!data.DuLieuSoHuu_V2.contains(id)) data.MY_DiemTaiSan += data.DuLieuDiemTaiSan.value(idTong);
  data.DuLieuSoHuu_V2[id] = {.idTong = idTong,
                             .idRieng = id,
                             .type = kind,
                             .gem = catalogueOf(kind).value(idTong).gem,
                             .Level = level,
                             .MauHienTai = health,
                             .MauTong = fullHealth};
}

// Stops at the first number that is not one, keeping the items read before it.
bool readOwnedItems(const JSONNode& assets) {
  for (const JSONNode item : assets) {
    const auto level = item["level"].toInt();
    const auto health = item["health"].toLong(), fullHealth = item["max_health"].toLong();
    if (!level || !health || !fullHealth) return false;
    ThemDuLieuSoHuu(item["id"].id(), item["asset_id"].id(), *level, *health, *fullHealth);
  }
  return true;
}

// The own map as the service has it. An item earns by its own kind, wherever it stands. The service can still
// have something on the map that the player does not own: that slot is cleared, there and here. Stops at the
// first number that is not one.
bool readOwnMap(const JSONNode& placedAssets) {
  DataHelper& data = dataHelper();
  // The total is built up again from 0, slot by slot, in the loop below.
  myInfo().DOANHTHU = 0;
  for (const JSONNode entry : placedAssets) {
    const auto slot = entry["pos"].toInt();
    const auto level = entry["level"].toLong();
    const auto health = entry["health"].toLong(), fullHealth = entry["max_health"].toLong();
    if (!slot || !level || !health || !fullHealth) return false;
    const QString id = entry["id"].id();
    My_Item_SoHuu* owned = data.DuLieuSoHuu_V2.find(id);
    if (!owned) {
      data.DuLieuMap[*slot] = {};
      // Asks the service to put nothing on this slot. The answer goes to readPlacement, which
      // writes the slots it names and recounts the total; meanwhile the slot is already empty here
      // and adds no earnings.
      API::Instance().RequestDatVatPhamTrenMad({}, *slot, {}, {}, {&myInfo(), readPlacement});
      continue;
    }
    owned->InMad = true;
    const QString idTong = entry["id_asset"].id();
    const Item_InMad& item = data.DuLieuMap[*slot] = {.id = id,
                                                      .idTong = idTong,
                                                      .Level = *level,
                                                      .DoanhThu = GetDoanhThuByIDTong(idTong, *level, owned->type),
                                                      .MauHienTai = *health,
                                                      .MauTong = *fullHealth};
    myInfo().DOANHTHU = addMoney(myInfo().DOANHTHU, item.DoanhThu);
  }
  // Slots that the list did not name get an empty item, so that after a full read the map has all
  // eight keys.
  for (int slot = 0; slot < kEstateSlots; ++slot) data.DuLieuMap.try_emplace(slot);
  return true;
}

// False where a number that is not one stops the reading.
bool readOwnEstateFrom(const JSONNode& reply) {
  DataHelper& data = dataHelper();
  // A shield count of null, or none, leaves the count as it was.
  if (const JSONNode shield = reply["shield"]; shield.exists() && !shield.isNull()) {
    const auto shields = shield.toInt();
    if (!shields) return false;
    myInfo().KHIEN_PIRATE = *shields;
  }
  // ThemDuLieuSoHuu adds to this sum item by item. It starts from 0 here and the owned items were
  // cleared by readOwnEstate, so each id counts once.
  data.MY_DiemTaiSan = 0;
  if (ownsNothing(reply) || reply["assets"].size() == 0) {
    HienThiMadMacDinh(data.DuLieuMap);
    return true;
  }
  if (!readOwnedItems(reply["assets"])) return false;
  data.DuLieuMap.clear();
  const JSONNode placedAssets = reply["placed_assets"];
  // Null stands for a map on which nothing was ever placed and gives the default house. An empty
  // array is a map too, but one with eight empty slots; any other value that is not an array fails
  // the read.
  if (placedAssets.isNull()) {
    HienThiMadMacDinh(data.DuLieuMap);
    return true;
  }
  return placedAssets.isArray() && readOwnMap(placedAssets);
}

void copyToMap(const My_Item_SoHuu& owned) {
  for (auto& [slot, item] : dataHelper().DuLieuMap) {
    // The map holds its own copies of level, earnings and health, so a change to an owned item has
    // to be written here as well. The match is by the player's own item id, since two items may
    // share a catalogue id.
    if (item.id != owned.idRieng) continue;
    item.Level = owned.Level;
    item.DoanhThu = GetDoanhThuByIDTong(owned.idTong, owned.Level, owned.type);
    item.MauHienTai = owned.MauHienTai;
    item.MauTong = owned.MauTong;
  }
  // The total revenue is a sum over the slots and would keep the old earnings without this.
  recountOwnMap();
}

}  // namespace

void requestEstateCatalogues() {
  API& web = API::Instance();
  // The handlers are bound to the API object and not to a screen, so leaving home does not stop
  // the replies from being recorded.
  web.RequestGet_TinhTrangHonNhan(myInfo().ID, {&web, RspLayTinhTrangHonNhan});
  web.RequestLayDuLieuVatPham({&web, RspLayDuLieuVatPham});
  web.RequestLayDuLieu_Skin({&web, RspLayDuLieu_Skin});
  web.RequestLayDuLieu_GiftItems({&web, RspLayDuLieu_GiftItems});
}

const OrderedMap<QString, My_Item>& catalogueOf(const QString& kind) {
  // An unknown or empty kind gets this shared empty catalogue, so callers can go straight to
  // value() or contains() without checking the kind.
  static const OrderedMap<QString, My_Item> kNone;
  if (kind == kHouse) return dataHelper().DuLieuNha;
  if (kind == kShop) return dataHelper().DuLieuShop;
  return kind == kCar ? dataHelper().DuLieuXe : kNone;
}

QString CheckType(const QString& idTong) {
  // An id is unknown as long as the item catalogue has not been read, so an empty result does not
  // prove that the id is wrong.
  for (const char* kind : {kHouse, kShop, kCar})
    if (catalogueOf(kind).contains(idTong)) return kind;
  return {};
}

Money GetDoanhThuByIDTong(const QString& idTong, std::int64_t level, const QString& type) {
  // An id from another catalogue yields a default item, whose price of 0 makes the revenue 0 at
  // any level.
  return revenueAt(catalogueOf(type).value(idTong), type, level);
}

Money TongGiaTri_CuaSanPham_TaiLevel(const QString& idTong, std::int64_t level) {
  // Looks in the map of all kinds, so the caller need not know the item's kind.
  return valueAt(dataHelper().DuLieuSanPham.value(idTong), level, dataHelper().PhanTramDeNangCapSanPham);
}

QString descriptionOf(const My_Item& item) {
  return CheckType(item.id) == kHouse ? XuLyChuoiThongTin(item.thongtin) : item.thongtin;
}

bool readOwnEstate(const QString& text) {
  const JSONNode reply = JSONNode::Parse(text);
  if (!reply.isObject() && !ownsNothing(reply)) return false;
  // Nothing is cleared until the reply has proved to be an object or the bare false, so an error
  // page leaves the caches as they were. IsInitShopVatPham is set only once the whole estate has
  // been read.
  dataHelper().DuLieuSoHuu_V2.clear();
  const bool read = readOwnEstateFrom(reply);
  if (read) dataHelper().IsInitShopVatPham = true;
  return read;
}

bool readOwnSkins(const QString& text) {
  const JSONNode reply = JSONNode::Parse(text);
  if (!reply.isObject() && !ownsNothing(reply)) return false;
  auto& owned = dataHelper().DuLieu_SkinSoHuu;
  owned.clear();
  // Each entry is itself the id, not an object with an id field.
  for (const JSONNode skin : reply["skins"]) owned[skin.id()] = {skin.id()};
  if (reply.has("point")) myInfo().FV_POINT = reply["point"].text();
  // A null or empty activeSkin keeps the skin that the player already wears.
  if (const QString active = textOrEmpty(reply["activeSkin"]); !active.isEmpty()) myInfo().MY_ID_SKIN = active;
  return true;
}

bool readPlacement(const QString& text) {
  const WebReply reply(text);
  if (!reply.succeeded()) {
    logLine("Placing refused: " + reply.msg());
    return false;
  }
  // Only the slots named in the reply are overwritten; the others stay. Marks and total depend on
  // the whole map, hence the recount after the loop.
  for (const auto& [slot, item] : parsePlaced(reply["placed_assets"])) dataHelper().DuLieuMap[slot] = item;
  recountOwnMap();
  return true;
}

void recountOwnMap() {
  DataHelper& data = dataHelper();
  // Every mark is dropped first, so that an item which has left the map loses its own; the loop
  // over the slots then sets the marks of those still there.
  for (auto& [id, owned] : data.DuLieuSoHuu_V2) owned.InMad = false;
  myInfo().DOANHTHU = 0;
  for (const auto& [slot, item] : data.DuLieuMap) {
    if (My_Item_SoHuu* owned = data.DuLieuSoHuu_V2.find(item.id)) owned->InMad = true;
    myInfo().DOANHTHU = addMoney(myInfo().DOANHTHU, item.DoanhThu);
  }
}

void readVisitedEstate(const JSONNode& placedAssets) { dataHelper().DuLieuMap_Enemy = wholeMap(placedAssets); }

onCallBackString settleAndRecord(std::function<void(const WebReply&)> record, Callback<const Settlement&> done) {
  // The outer callback belongs to myInfo(), which outlasts the screens, while `done` keeps its own
  // owner. Recording comes first so that `done` already finds the new item or level in the caches.
  return settle(balancesOnSuccess, {&myInfo(), [record = std::move(record), done](const Settlement& result) {
                                      if (result.paid) record(result.reply);
                                      done(result);
                                    }});
}

void recordBoughtItem(const WebReply& reply) {
  const QString id = reply["user_asset_id"].id(), idTong = reply["asset_id"].id();
  // A new item starts at level 1 with full health, which is its value at that level. The catalogue
  // supplies it, as the reply is read for the two ids only.
  const Money health = TongGiaTri_CuaSanPham_TaiLevel(idTong, 1);
  if (!id.isEmpty()) ThemDuLieuSoHuu(id, idTong, 1, health, health);
}

void recordBoughtSkin(const WebReply& reply) {
  if (const QString id = reply["skinId"].id(); !id.isEmpty()) dataHelper().DuLieu_SkinSoHuu[id] = {id};
}

void recordUpgrade(const WebReply& reply) {
  // Here and in recordRepair "asset_id" is the id of the player's own item. In recordBoughtItem
  // the same field is the catalogue id, and "user_asset_id" the player's.
  My_Item_SoHuu* owned = dataHelper().DuLieuSoHuu_V2.find(reply["asset_id"].id());
  if (!owned) return;
  // Without a readable level the upgrade counts as one step, from 3 to 4 for example. Health is
  // then set to the full value of the new level, so an upgrade also repairs.
  owned->Level = reply["level"].toInt().value_or(owned->Level + 1);
  owned->MauHienTai = owned->MauTong = TongGiaTri_CuaSanPham_TaiLevel(owned->idTong, owned->Level);
  copyToMap(*owned);
}

void recordRepair(const WebReply& reply) {
  My_Item_SoHuu* owned = dataHelper().DuLieuSoHuu_V2.find(reply["asset_id"].id());
  if (!owned) return;
  // The full health must be updated first, because it is the fallback for the current health: a
  // reply with only a max_health of 900 gives 900 of 900.
  owned->MauTong = reply["max_health"].toLong().value_or(owned->MauTong);
  owned->MauHienTai = reply["health"].toLong().value_or(owned->MauTong);
  copyToMap(*owned);
}

}  // namespace veska
