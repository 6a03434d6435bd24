#include "estate/EstateData.h"

#include "core/state/MyInfo.h"
#include "core/web/API.h"

namespace veska {
namespace {

using EstateMap = std::map<int, Item_InMad>;

bool ownsNothing(const JSONNode& reply) { return reply.text() == "false"; }
QString textOrEmpty(const JSONNode& value) { return value.isNull() ? QString() : value.text(); }

void RspLayTinhTrangHonNhan(const QString& text) {
  if (const auto gender = JSONNode::Parse(text)["gender"].toInt()) myInfo().ID_GioiTinh = *gender;
}

void RspLayDuLieuVatPham(const QString& text) {
  DataHelper& data = dataHelper();
  const JSONNode entries = JSONNode::Parse(text)["data"];
  if (data.IsInitItemShop || !entries.isArray()) return;
  for (const JSONNode entry : entries) {
    const auto chip = entry["price"]["chip"].toLong(), gem = entry["price"]["gem"].toLong();
    if (!chip || !gem) return;  // the next visit of home tries again
    const QString kind = entry["type"].text();
    My_Item item{.ten = entry["name"].text(),
                 .thongtin = entry["info"].text(),
                 .id = entry["id"].id(),
                 .img = entry["image"].text(),
                 .chip = *chip,
                 .gem = *gem,
                 .diemtaisan = entry["asset_point"].asInt()};
    item.Revenue_chip = revenueAt(item, kind, 1);
    data.DuLieuTenImgTheoID[item.id] = item.img;
    data.DuLieuDiemTaiSan[item.id] = item.diemtaisan;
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
  data.DuLieu_Skin.clear();
  data.DuLieu_Skin_Special.clear();
  for (const JSONNode entry : reply["skins"]) {
    const auto chip = entry["price"]["chip"].toLong(), gem = entry["price"]["gem"].toLong();
    if (!chip || !gem) return;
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
                         .phitang = reply["transfer_fee"].asLong(),
                         .isEventSkin = entry["isSpecial"].asInt() != 0,
                         .isActive = entry["status"].asInt() == 1};
    data.DuLieu_Skin[skin.id] = skin;
    if (skin.isEventSkin) data.DuLieu_Skin_Special[skin.id] = skin;
  }
}

void RspLayDuLieu_GiftItems(const QString& text) {
  DataHelper& data = dataHelper();
  const JSONNode gifts = JSONNode::Parse(text);
  if (data.IsInit_GiftInfo || !gifts.isArray()) return;
  for (const JSONNode gift : gifts) {
    const auto chip = gift["chip"].toLong(), gem = gift["gem"].toLong();
    if (!chip || !gem) return;
    const QString id = gift["id"].id();
    data.DuLieu_GiftItems[id] = {.ten = gift["name"].text(),
                                 .id = id,
                                 .imgName = gift["images"].text(),
                                 .chip = *chip,
                                 .gem = *gem,
                                 .point = gift["point"].asInt()};
  }
  data.IsInit_GiftInfo = true;
}

EstateMap parsePlaced(const JSONNode& placedAssets) {
  EstateMap map;
  for (const JSONNode entry : placedAssets) {
    // The map has no other spots: an item said to stand elsewhere stands nowhere, and stays free to be used.
    const auto slot = entry["pos"].toInt();
    if (!slot || *slot < 0 || *slot >= kEstateSlots) continue;
    const QString idTong = entry["id_asset"].id();
    const std::int64_t level = entry["level"].asLong();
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
  if (!placedAssets.isArray()) map[kHouseSlot] = {.id = kDefaultHouseId, .idTong = kDefaultHouseId};
  for (int slot = 0; slot < kEstateSlots; ++slot) map.try_emplace(slot);
  return map;
}

void ThemDuLieuSoHuu(const QString& id, const QString& idTong, int level, Money health, Money fullHealth) {
  DataHelper& data = dataHelper();
  const QString kind = CheckType(idTong);
  if (!data.DuLieuSoHuu_V2.contains(id)) data.MY_DiemTaiSan += data.DuLieuDiemTaiSan.value(idTong);
  data.DuLieuSoHuu_V2[id] = {.idTong = idTong,
                             .idRieng = id,
                             .type = kind,
                             .gem = catalogueOf(kind).value(idTong).gem,
                             .Level = level,
                             .MauHienTai = health,
                             .MauTong = fullHealth};
}

// The service can still have an item on the map that the player no longer owns.
void clearSlotsNotOwned() {
  for (auto& [slot, item] : dataHelper().DuLieuMap) {
    if (item.id.isEmpty() || item.id == kDefaultHouseId || dataHelper().DuLieuSoHuu_V2.contains(item.id)) continue;
    item = {};
    API::Instance().RequestDatVatPhamTrenMad({}, slot, {}, {}, {&myInfo(), readPlacement});
  }
}

void copyToMap(const My_Item_SoHuu& owned) {
  for (auto& [slot, item] : dataHelper().DuLieuMap) {
    if (item.id != owned.idRieng) continue;
    item.Level = owned.Level;
    item.DoanhThu = GetDoanhThuByIDTong(owned.idTong, owned.Level, owned.type);
    item.MauHienTai = owned.MauHienTai;
    item.MauTong = owned.MauTong;
  }
  recountOwnMap();
}

}  // namespace

void requestEstateCatalogues() {
  API& web = API::Instance();
  web.RequestGet_TinhTrangHonNhan(myInfo().ID, {&web, RspLayTinhTrangHonNhan});
  web.RequestLayDuLieuVatPham({&web, RspLayDuLieuVatPham});
  web.RequestLayDuLieu_Skin({&web, RspLayDuLieu_Skin});
  web.RequestLayDuLieu_GiftItems({&web, RspLayDuLieu_GiftItems});
}

const OrderedMap<QString, My_Item>& catalogueOf(const QString& kind) {
  static const OrderedMap<QString, My_Item> kNone;
  if (kind == kHouse) return dataHelper().DuLieuNha;
  if (kind == kShop) return dataHelper().DuLieuShop;
  return kind == kCar ? dataHelper().DuLieuXe : kNone;
}

QString CheckType(const QString& idTong) {
  for (const char* kind : {kHouse, kShop, kCar})
    if (catalogueOf(kind).contains(idTong)) return kind;
  return {};
}

Money GetDoanhThuByIDTong(const QString& idTong, std::int64_t level, const QString& type) {
  return revenueAt(catalogueOf(type).value(idTong), type, level);
}

Money TongGiaTri_CuaSanPham_TaiLevel(const QString& idTong, std::int64_t level) {
  return valueAt(dataHelper().DuLieuSanPham.value(idTong), level, dataHelper().PhanTramDeNangCapSanPham);
}

QString descriptionOf(const My_Item& item) {
  return CheckType(item.id) == kHouse ? XuLyChuoiThongTin(item.thongtin) : item.thongtin;
}

bool readOwnEstate(const QString& text) {
  const JSONNode reply = JSONNode::Parse(text);
  if (!reply.isObject() && !ownsNothing(reply)) return false;
  DataHelper& data = dataHelper();
  myInfo().KHIEN_PIRATE = reply["shield"].toInt().value_or(myInfo().KHIEN_PIRATE);
  data.DuLieuSoHuu_V2.clear();
  data.MY_DiemTaiSan = 0;
  for (const JSONNode item : reply["assets"])
    ThemDuLieuSoHuu(item["id"].id(), item["asset_id"].id(), item["level"].asInt(), item["health"].asLong(),
                    item["max_health"].asLong());
  data.DuLieuMap = wholeMap(data.DuLieuSoHuu_V2.empty() ? JSONNode() : reply["placed_assets"]);
  clearSlotsNotOwned();
  recountOwnMap();
  data.IsInitShopVatPham = true;
  return true;
}

bool readOwnSkins(const QString& text) {
  const JSONNode reply = JSONNode::Parse(text);
  if (!reply.isObject() && !ownsNothing(reply)) return false;
  auto& owned = dataHelper().DuLieu_SkinSoHuu;
  owned.clear();
  for (const JSONNode skin : reply["skins"]) owned[skin.id()] = {skin.id()};
  if (reply.has("point")) myInfo().FV_POINT = reply["point"].text();
  if (const QString active = textOrEmpty(reply["activeSkin"]); !active.isEmpty()) myInfo().MY_ID_SKIN = active;
  return true;
}

bool readPlacement(const QString& text) {
  const WebReply reply(text);
  if (!reply.succeeded()) {
    logLine("Placing refused: " + reply.msg());
    return false;
  }
  for (const auto& [slot, item] : parsePlaced(reply["placed_assets"])) dataHelper().DuLieuMap[slot] = item;
  recountOwnMap();
  return true;
}

void recountOwnMap() {
  DataHelper& data = dataHelper();
  for (auto& [id, owned] : data.DuLieuSoHuu_V2) owned.InMad = false;
  myInfo().DOANHTHU = 0;
  for (const auto& [slot, item] : data.DuLieuMap) {
    if (My_Item_SoHuu* owned = data.DuLieuSoHuu_V2.find(item.id)) owned->InMad = true;
    myInfo().DOANHTHU = addMoney(myInfo().DOANHTHU, item.DoanhThu);
  }
}

void readVisitedEstate(const JSONNode& placedAssets) { dataHelper().DuLieuMap_Enemy = wholeMap(placedAssets); }

onCallBackString settleAndRecord(std::function<void(const WebReply&)> record, Callback<const Settlement&> done) {
  return settle(balancesOnSuccess, {&myInfo(), [record = std::move(record), done](const Settlement& result) {
                                      if (result.paid) record(result.reply);
                                      done(result);
                                    }});
}

void recordBoughtItem(const WebReply& reply) {
  const QString id = reply["user_asset_id"].id(), idTong = reply["asset_id"].id();
  const Money health = TongGiaTri_CuaSanPham_TaiLevel(idTong, 1);
  if (!id.isEmpty()) ThemDuLieuSoHuu(id, idTong, 1, health, health);
}

void recordBoughtSkin(const WebReply& reply) {
  if (const QString id = reply["skinId"].id(); !id.isEmpty()) dataHelper().DuLieu_SkinSoHuu[id] = {id};
}

void recordUpgrade(const WebReply& reply) {
  My_Item_SoHuu* owned = dataHelper().DuLieuSoHuu_V2.find(reply["asset_id"].id());
  if (!owned) return;
  owned->Level = reply["level"].toInt().value_or(owned->Level + 1);
  owned->MauHienTai = owned->MauTong = TongGiaTri_CuaSanPham_TaiLevel(owned->idTong, owned->Level);
  copyToMap(*owned);
}

void recordRepair(const WebReply& reply) {
  My_Item_SoHuu* owned = dataHelper().DuLieuSoHuu_V2.find(reply["asset_id"].id());
  if (!owned) return;
  owned->MauTong = reply["max_health"].toLong().value_or(owned->MauTong);
  owned->MauHienTai = reply["health"].toLong().value_or(owned->MauTong);
  copyToMap(*owned);
}

}  // namespace veska
