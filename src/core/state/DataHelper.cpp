/*
 * Keeps the pictures and item data that the screens look up, and turns VIP points into levels. The
 * static methods share one DataHelper, reached through dataHelper(): the Add methods fill its
 * caches and the Get methods read them, mostly with a stock picture for a miss. Only the shop's
 * borders fetch a missing picture by themselves. ClearData_TaiSan empties the item data between
 * accounts.
 */
#include "core/state/DataHelper.h"

#include <algorithm>
#include <array>

#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "core/web/API.h"
#include "core/web/Downloads.h"
#include "engine/Log.h"
#include "engine/Widgets.h"

namespace veska {
namespace {

constexpr auto kNoBorder = "-1";
constexpr int kLastGoldIcon = 6;

// The points at which VIP levels 1 to 15 begin.
constexpr std::array<std::int64_t, 15> kVipMinimums = {10'000,     50'000,     100'000,     500'000,     2'000'000,
                                                       4'000'000,  6'000'000,  12'000'000,  20'000'000,  35'000'000,
                                                       55'000'000, 75'000'000, 135'000'000, 175'000'000, 200'000'000};

// Looks for "http" anywhere in the text, so a plain picture name must not contain it.
bool isAddress(const QString& text) { return text.contains("http"); }

// Pads to two digits: level 3 gives "vip03" and level 12 gives "vip12". AddVip and GetVip both
// build their key here, which keeps them in step.
QString vipIconName(int level) { return QString("vip%1").arg(level, 2, 10, QChar('0')); }

}  // namespace

QString DataHelper::avatarUrl(const QString& nameOrAddress) {
  // An empty name stays empty instead of becoming a bare prefix, and UpdateAvatarThread then skips
  // the load.
  return nameOrAddress.isEmpty() || isAddress(nameOrAddress) ? nameOrAddress : API::PREFIX_AVT() + nameOrAddress;
}

void DataHelper::GetAvatar(const QString& nameOrAddress, const Picture& picture) {
  // Set first, so the default shows while the real picture loads, and remains when there is no
  // name.
  picture.setSprite(defaultAvatar());
  UpdateAvatarThread(avatarUrl(nameOrAddress), picture);
}

void DataHelper::UpdateAvatarThread(const QString& url, const Picture& picture) {
  if (!url.isEmpty()) picture.load(url);
}

void DataHelper::AddAvatar(const QString& name) {
  QStringList& names = dataHelper().avatarDefaultList;
  if (!names.contains(name)) names << name;
}

void DataHelper::AddAvatar(const QString& name, const Sprite& sprite) {
  // An empty sprite is ignored, so a failed picture cannot replace a good one.
  if (sprite) dataHelper().dictSpriteAvt[name] = sprite;
}

// Both "-1" and an unknown id get the standard border, but only the unknown id is logged.
Sprite DataHelper::GetBoderAvatar(const QString& id) {
  if (id != kNoBorder) {
    const auto& borders = dataHelper().dictSpriteBoderAvt;
    if (const Sprite* border = borders.find(id)) return *border;
    logLine(QString("No picture for border %1 among %2").arg(id, QString::number(borders.size())));
  }
  return "Icon/borderAvatar";
}

// Returns what is cached now, so the first call for an address gives an empty sprite and starts
// the download. The picture is stored under the same id, and a later call finds it. The callback
// holds its own copy of id because it can run after this call has returned.
Sprite DataHelper::GetBoderAvatar_Shop(const QString& id) {
  if (id == kNoBorder) return {};
  const Sprite border = dataHelper().dictSpriteBoderAvt_Shop.value(id);
  if (!border && isAddress(id)) {
    downloadPicture(id, {&API::Instance(), [id](const Sprite& sprite) { AddBoderAvatar_Shop(id, sprite); }});
  }
  return border;
}

void DataHelper::AddBoderAvatar(const QString& id, const Sprite& sprite) {
  if (sprite) dataHelper().dictSpriteBoderAvt[id] = sprite;
}

void DataHelper::AddBoderAvatar_Shop(const QString& id, const Sprite& sprite) {
  if (sprite) dataHelper().dictSpriteBoderAvt_Shop[id] = sprite;
}

Sprite DataHelper::GetVip(int vipPoint) {
  return dataHelper().dictSprite.value(vipIconName(GameHelper::GetVipLevel(vipPoint)), "Avatar/avtBorder");
}

void DataHelper::AddVip(int levelVip, const Sprite& sprite) { dataHelper().dictSprite[vipIconName(levelVip)] = sprite; }

// Ids above 6 share the last icon, so 9 gives "SHOP/gold6". There is no lower limit.
Sprite DataHelper::GetGoldItem(int id) { return QString("SHOP/gold%1").arg(std::min(id, kLastGoldIcon)); }

Sprite DataHelper::GetIconAchive(int order) { return QString("Achivement/achiv%1").arg(order); }

QString DataHelper::GetStringVipByStringVipPoint(const QString& vipPoint) {
  const std::int64_t points = parseLong(vipPoint).value_or(0);
  // Counts the minimums that the points have reached: 9,999 gives 0, 10,000 gives 1, 60,000 gives
  // 2 and anything from 200,000,000 up gives 15. Text that is not a number counts as 0 points.
  return QString::number(std::ranges::upper_bound(kVipMinimums, points) - kVipMinimums.begin());
}

std::optional<int> DataHelper::VipLevelOfCollected(std::int64_t collected) {
  for (const auto& [level, vip] : dataHelper().DicVipData) {
    const std::optional<std::int64_t> min = parseLong(vip.MinPoint), max = parseLong(vip.MaxPoint);
    // Both limits belong to the level. A row whose limits are not numbers is skipped, and the
    // first row that fits wins.
    if (min && max && *min <= collected && collected <= *max) return level;
  }
  return std::nullopt;
}

void DataHelper::AddAvoidItem(const JSONNode& items) {
  auto& onSale = dataHelper().AvoidItems;
  // The new list replaces the old one, so items missing from it disappear.
  onSale.clear();
  for (const JSONNode& item : items) onSale.push_back({item["id"].asInt(), item["name"].text(), item["price"]});
}

void DataHelper::AddShopColor(const JSONNode& shop) {
  QStringList colours;
  for (const JSONNode& colour : shop["colors"]) colours << colour.text();
  dataHelper().ShopColorItems = {shop["min_vip"].asInt(), shop["cost"].asLong(), colours};
}

// A new cache of account data must be added here, or the next player sees the last one's items.
// The flags go back to false together with the caches, so they do not claim data that is gone.
void DataHelper::ClearData_TaiSan() {
  const auto clear = [](auto&... caches) { (caches.clear(), ...); };
  DataHelper& data = dataHelper();
  clear(data.DuLieuSanPham, data.DuLieuNha, data.DuLieuShop, data.DuLieuXe, data.DuLieuTenImgTheoID,
        data.DuLieuDiemTaiSan);
  clear(data.DuLieuSoHuu_V2, data.DuLieuMap, data.DuLieuMap_Enemy);
  clear(data.DuLieu_Skin, data.DuLieu_Skin_Special, data.DuLieu_SkinSoHuu);
  clear(data.DuLieu_GiftItems, data.DuLieu_GiftItems_SoHuu);
  myInfo().KHIEN_PIRATE = 0;
  data.MY_DiemTaiSan = 0;
  data.IsInitShopVatPham = false;
  data.IsInitItemShop = false;
  data.IsInit_GiftInfo = false;
}

std::vector<My_Item_SoHuu> DataHelper::Array_DuLieuSoHuu() const {
  std::vector<My_Item_SoHuu> items;
  for (const auto& [id, item] : DuLieuSoHuu_V2) items.push_back(item);
  // Higher gem first, and within equal gems the lower idRieng. Gem and id pairs (2, 9), (5, 7),
  // (5, 3) come out with ids 3, 7, 9. The list is a copy, so sorting leaves the cache as it was.
  std::ranges::sort(
      items, [](const auto& a, const auto& b) { return a.gem != b.gem ? a.gem > b.gem : a.idRieng < b.idRieng; });
  return items;
}

}  // namespace veska
