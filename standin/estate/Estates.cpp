/*
 * Keeps the players' estates and answers the web requests that show or change them. An Estate is a
 * working copy: Estate::of reads it from the account's section, a handler changes it, and nothing
 * lasts until saveTo writes it back. Names, types, prices and points are not saved with an asset
 * but looked up in the catalogue by its id. The constructor registers the paths and then gives
 * estates to the bots that have none.
 */
#include "standin/estate/Estates.h"

#include "estate/EstateRules.h"
#include "standin/estate/Catalogues.h"

namespace veska::standin {
namespace {

constexpr auto kItems = "estate/items.json";
constexpr auto kNotOwned = "Bạn không sở hữu vật phẩm này.";

// An asset whose catalogue id is unknown is treated as the first item of the catalogue, so callers
// can rely on getting an entry. An empty catalogue would break this.
const Json& entryOf(const Asset& asset) {
  const Json* entry = findEntry(kItems, asset.catalogueId);
  return entry ? *entry : catalogue(kItems).front();
}

QString kindOf(const Asset& asset) { return entryOf(asset).at("type"); }
My_Item pricesOf(const Asset& asset) { return {.chip = entryOf(asset).at("chip"), .gem = entryOf(asset).at("gem")}; }

// Keys the ratios by their place in the list, starting at 0. An upgrade from level 1 to 2 thus
// uses the third ratio, and the last key is the highest level that can be reached.
UpgradeRatios upgradeRatios() {
  UpgradeRatios ratios;
  for (const Json& ratio : catalogue("login/init.json").at("asset_level_upgrade"))
    ratios[ratios.size()] = ratio.get<QString>().toFloat();
  return ratios;
}

// Recomputes the full health from the prices and the level and fills the health up to it, so a new
// or upgraded asset starts undamaged.
void raiseTo(Asset& asset, int level) {
  asset.level = level;
  asset.health = asset.fullHealth = valueAt(pricesOf(asset), level, upgradeRatios());
}

// Adds the level and the health to a record.
Json withCondition(const Asset& asset, Json record) {
  record.update({{"level", asset.level}, {"health", asset.health}, {"max_health", asset.fullHealth}});
  return record;
}

}  // namespace

QString Asset::name() const { return entryOf(*this).at("name"); }

// Defaults stand in for missing keys, so an account that has saved nothing yields an empty estate
// without shields.
Estate Estate::of(Account& account) {
  const Json& saved = account.section("estate");
  Estate estate{.shields = saved.value("shields", 0)};
  for (const Json& item : saved.value("assets", Json::array()))
    estate.assets.push_back(
        {item.at("id"), item.at("item"), item.at("level"), item.at("health"), item.at("max_health"), item.at("slot")});
  return estate;
}

// Adds up the revenue again from the placed assets at each save, so placing, storing or upgrading
// one takes effect without further steps. With no assets at all the account's daily revenue is
// left as it was.
void Estate::saveTo(Account& account) const {
  Json saved = Json::array();
  Money revenue = 0;
  for (const Asset& asset : assets) {
    saved.push_back(withCondition(asset, {{"id", asset.id}, {"item", asset.catalogueId}, {"slot", asset.slot}}));
    if (asset.placed()) revenue += revenueAt(pricesOf(asset), kindOf(asset), asset.level);
  }
  account.section("estate") = {{"assets", saved}, {"shields", shields}};
  if (!assets.empty()) account.section("daily")["revenue"] = revenue;
}

// The id joins the owner's id and the number of assets so far: the third asset of owner 12 is
// "12-2". Ids stay distinct only while assets are not removed from the list. The returned
// reference points into the vector, so the next add may invalidate it.
Asset& Estate::add(const Account& owner, const QString& catalogueId, int level, int slot) {
  const QString id = QString("%1-%2").arg(owner.id).arg(assets.size());
  Asset& asset = assets.emplace_back(Asset{.id = id, .catalogueId = catalogueId, .slot = slot});
  raiseTo(asset, level);
  return asset;
}

Asset* Estate::find(const QString& assetId) {
  const auto asset = std::ranges::find(assets, assetId, &Asset::id);
  return asset == assets.end() ? nullptr : &*asset;
}

int Estate::points() const {
  int total = 0;
  for (const Asset& asset : assets) total += entryOf(asset).at("points").get<int>();
  return total;
}

Json Estate::placedAssets() const {
  Json placed = Json::array();
  for (const Asset& asset : assets)
    if (asset.placed())
      placed.push_back(
          withCondition(asset, {{"pos", asset.slot}, {"id", asset.id}, {"id_asset", objectId(asset.catalogueId)}}));
  return placed;
}

Estates::Estates(StandIn& server) : Feature(server) {
  web.api("/userassetsv2/getasset", {this, &Estates::listCatalogue});
  web.api("/userassetsv2/getUserAsset", {this, &Estates::describe});
  web.api("/userassetsv2/buyAsset", {this, &Estates::buy});
  web.api("/userassetsv2/placeAsset", {this, &Estates::place});
  web.api("/userassetsv2/upgrade", {this, &Estates::upgrade});
  web.api("/userassetsv2/fix", {this, &Estates::repair});
  web.files("/files/assets/", {this, [](WebCall& call) { servePicture(kItems, call); }});
  settleBots();
}

// With a chance of its own, so that the estates do not shift what a seed deals.
void Estates::settleBots() {
  // Groups by type the items that have a gem price. Each slot later draws from the group of its
  // own kind.
  std::map<QString, std::vector<QString>> onSale;
  for (const Json& item : catalogue(kItems))
    if (item.at("gem") > 0) onSale[item.at("type")].push_back(item.at("id"));
  Chance taste(1);
  for (Account* bot : world.bots()) {
    Estate estate = Estate::of(*bot);
    // Bots that already have assets, as in a world loaded from a file, keep them.
    if (!estate.assets.empty()) continue;
    // Slots 0 and 1 are filled for each bot, while a later slot stays empty when the one-in-four
    // draw hits.
    for (int slot = 0; slot < kEstateSlots; ++slot)
      if (slot <= 1 || !taste.oneIn(4)) estate.add(*bot, taste.pick(onSale[kindOfSlot(slot)]), taste.range(1, 6), slot);
    estate.shields = taste.oneIn(4) ? 1 : 0;
    estate.saveTo(*bot);
  }
}

void Estates::listCatalogue(WebCall& call) {
  Json items = Json::array();
  for (const Json& item : catalogue(kItems))
    items.push_back({{"id", item.at("id")},
                     {"type", item.at("type")},
                     {"name", item.at("name")},
                     {"image", pictureName(item)},
                     {"info", item.at("info")},
                     {"price", {{"chip", item.at("chip")}, {"gem", item.at("gem")}}},
                     {"asset_point", item.at("points")}});
  call.reply({{"data", items}});
}

void Estates::describe(WebCall& call) {
  Account* owner = world.find(call.text("user_id"));
  const Estate estate = owner ? Estate::of(*owner) : Estate();
  // An unknown player and one with neither assets nor shields get the same answer, a plain false
  // instead of an object.
  if (estate.assets.empty() && estate.shields == 0) return call.reply(false);
  Json assets = Json::array();
  for (const Asset& asset : estate.assets)
    assets.push_back(withCondition(asset, {{"id", objectId(asset.id)}, {"asset_id", objectId(asset.catalogueId)}}));
  call.reply({{"assets", assets}, {"shield", estate.shields}, {"placed_assets", estate.placedAssets()}});
}

void Estates::buy(WebCall& call) {
  const QString catalogueId = call.text("asset_id");
  const Json* item = findEntry(kItems, catalogueId);
  if (!item) return call.refuse("Vật phẩm này không được bán.");
  // Payment comes before the asset is added, so a refusal leaves the estate unchanged. A currency
  // other than chip or gem, or one the item has no price in, is refused with the same message as a
  // low balance.
  if (!payFor(call.account(), *item, call.text("material"))) return call.refuse(kCannotAfford);
  Estate estate = Estate::of(call.account());
  const QString id = estate.add(call.account(), catalogueId).id;
  estate.saveTo(call.account());
  replyPaid(call, {{"asset_id", objectId(catalogueId)}, {"user_asset_id", objectId(id)}});
}

// An empty id clears the slot.
void Estates::place(WebCall& call) {
  Estate estate = Estate::of(call.account());
  const int slot = parseInt(call.text("location")).value_or(-1);
  Asset* asset = estate.find(call.text("asset_id"));
  if (!asset && !call.text("asset_id").isEmpty()) return call.refuse(kNotOwned);
  if (slot < 0 || slot >= kEstateSlots || (asset && kindOf(*asset) != kindOfSlot(slot)))
    return call.refuse("Không thể đặt vật phẩm ở vị trí này.");
  // Sends whatever stands in the slot to the store before the new asset takes it, so that a slot
  // holds one asset at most. An asset placed again where it already stands is stored here and put
  // back by the next step.
  for (Asset& other : estate.assets)
    if (other.slot == slot) other.slot = Asset::kInStore;
  if (asset) asset->slot = slot;
  estate.saveTo(call.account());
  call.reply({{"status", 1}, {"placed_assets", estate.placedAssets()}});
}

void Estates::upgrade(WebCall& call) {
  Estate estate = Estate::of(call.account());
  Asset* asset = estate.find(call.text("asset_id"));
  if (!asset) return call.refuse(kNotOwned);
  if (asset->health < asset->fullHealth) return call.refuse("Hãy sửa vật phẩm trước khi nâng cấp.");
  const UpgradeRatios ratios = upgradeRatios();
  // Looks up the ratio of the level to be reached. Having none means that the asset is at its top
  // level, which is settled before any gems are taken.
  const float* ratio = ratios.find(asset->level + 1);
  if (!ratio) return call.refuse("Vật phẩm đã đạt cấp cao nhất.");
  if (!spendGems(call.account(), upgradeGems(pricesOf(*asset), kindOf(*asset), *ratio)))
    return call.refuse(kCannotAfford);
  raiseTo(*asset, asset->level + 1);
  estate.saveTo(call.account());
  replyPaid(call, withCondition(*asset, {{"asset_id", asset->id}}));
}

void Estates::repair(WebCall& call) {
  Estate estate = Estate::of(call.account());
  Asset* asset = estate.find(call.text("asset_id"));
  if (!asset) return call.refuse(kNotOwned);
  // The cost is worked out from the damaged health, so it has to be charged before the health is
  // restored below.
  if (!call.account().spend(repairChips(asset->health, asset->fullHealth))) return call.refuse(kCannotAfford);
  asset->health = asset->fullHealth;
  estate.saveTo(call.account());
  replyPaid(call, withCondition(*asset, {{"asset_id", asset->id}}));
}

}  // namespace veska::standin
