/*
 * Reads the web service's first reply and spreads it over the client's shared state. The query
 * methods only look into the parsed JSON, while store() writes the server address to the API and
 * then the switches, catalogues and statuses to GameHelper, DataHelper and MyInfo. The promotion
 * is stored separately, so store() alone leaves it untouched. Most catalogues are cleared before
 * they are filled, so that entries of an earlier reply do not linger.
 */
#include "app/login/InitReply.h"

#include "app/Client.h"
#include "core/state/DataHelper.h"
#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "core/web/API.h"
#include "engine/Random.h"
#include "engine/platform/Platform.h"

namespace veska {
namespace {

// The reply's keys carry the application id without its dots: "com.example.game" is looked up as
// "comexamplegame".
QString packageKey() { return QString(settings().applicationId).remove('.'); }

// Maps a chat name to "colour;user id". An entry whose colour and id are already stored under some
// name is skipped, so the first name wins; a repeated name with a different pair overwrites the
// earlier one.
void RspUserColor(const JSONNode& list) {
  auto& colours = dataHelper().UserColorChat;
  colours.clear();
  for (const JSONNode entry : list) {
    const QString colourAndId = entry["color"].text() + ';' + entry["user_id"].id();
    const bool known = std::ranges::any_of(colours, [&](const auto& other) { return other.second == colourAndId; });
    if (!known) colours[entry["name"].text()] = colourAndId;
  }
}

}  // namespace

bool InitReply::demandsUpdate() const {
  // An equal version passes; only an older client must update.
  return majorVersion() < json["update_game"]["android"]["all_version"][packageKey()].asInt();
}

QString InitReply::updateLink() const { return json["update_game"]["android"][packageKey()].text(); }

// Needs the general switch, the package's own switch and a package version no lower than this
// client's: with major version 5, a listed 5 allows payment and a listed 4 does not.
bool InitReply::allowsPayment() const {
  const JSONNode package = json["pkg_version"];
  return json["payment_status"].asInt() == 1 && package["payment"].asInt() == 1 &&
         package["version"].asInt() >= majorVersion();
}

void InitReply::storePromotion() const {
  myInfo().PROMOTION_IN_APP = json["promotion"];
  platform().preferences->setInteger("isShowed", -1);
}

void InitReply::store() const {
  API::Instance().DomainSFS = json["sfs"]["ip"].text();
  API::Instance().PortSFS = json["sfs"]["port"].asInt();
  storeSwitches();
  storeCatalogues();
  storeStatuses();
}

void InitReply::storeSwitches() const {
  // Only exactly 1 counts as on for these keys, whereas the games and the card wheel below take
  // any value but 0.
  const auto on = [this](const char* key) { return json[key].asInt() == 1; };
  GameHelper& game = gameHelper();
  game.EnablePayment = on("payment_status");
  game.CardPayment = {.card = on("payment_card"),
                      .cardMobi = on("payment_card_mobi"),
                      .cardVina = on("payment_card_vina"),
                      .cardVietel = on("payment_card_viettel"),
                      .sms = on("payment_sms"),
                      .smsMobi = on("payment_sms_mobi"),
                      .smsVina = on("payment_sms_vina"),
                      .smsVietel = on("payment_sms_viettel")};

  const JSONNode games = json["show_config"]["game_ids"];
  game.dictEnableGame.clear();
  for (const char* name : {"xito", "taixiu", "maubinh", "phom", "tienlen", "bar"}) {
    // A game that the reply does not name gets no entry at all, which differs from an entry set to
    // false.
    if (games.has(name)) game.dictEnableGame[name] = games[name]["android"].asInt() != 0;
  }
  game.EnableCardWheel = json["show_config"]["card_wheel"]["android"].asInt() != 0;
  // Must come after the loop that fills the map; without a "bar" entry the value is false.
  game.EnableBarGame = game.dictEnableGame.value("bar");
}

void InitReply::storeCatalogues() const {
  DataHelper& data = dataHelper();
  data.DicVipData.clear();
  // The key is the position in the list, counted from 0, so the order of the reply matters: the
  // third entry becomes level 2.
  for (int level = 0; const JSONNode entry : json["vipcollect"]) data.DicVipData[level++] = GoiVip::parse(entry);
  data.DicItemBoom.clear();
  for (const JSONNode item : json["bomb_item"]) data.DicItemBoom[item["id"].asInt()] = item["vip_require"].asInt();
  data.DanhSachMod.clear();
  for (const JSONNode name : json["mod"]) data.DanhSachMod << name.text();
  RspUserColor(json["user_color"]);

  const JSONNode master = json["master"];
  data.MasterThanBai = {.name = master["name"].text(),
                        .user_id = master["user_id"].id(),
                        .clan_id = master["clan_id"].id(),
                        .image = master["image"].text()};
  DataHelper::AddAvoidItem(json["avoid_item"]);
  DataHelper::AddShopColor(json["shop_color"]);
  data.PhanTramDeNangCapSanPham.clear();
  for (int level = 0; const JSONNode share : json["asset_level_upgrade"]) {
    data.PhanTramDeNangCapSanPham[level++] = share.asFloat();
  }
  data.ZALO_ADD = json["zalo_admin"].text();
  for (const JSONNode name : json["assets"]["avatar"]) DataHelper::AddAvatar(name.text());

  const JSONNode domains = json["payment_domain"];
  // One of the listed domains is drawn at random on each store(), so clients spread over them.
  myInfo().PAYMENT_RANDOM = domains[Random::range(0, domains.size())].text();
}

void InitReply::storeStatuses() const {
  MyInfo& me = myInfo();
  // The pairs hold references into MyInfo, so assigning to a status in the loop below changes the
  // player's state directly.
  const std::pair<const char*, int&> statuses[] = {
      {"chat_status", me.CHAT_STATUS},          {"tlmn", me.CHANGE_TLMN},
      {"post_new_status", me.POST_NEWS_STATUS}, {"clan_status", me.CLAN_STATUS},
      {"is_clan_war", me.CLAN_WAR_STATUS},      {"shop_status", me.SHOP_PHONGTHUY_STATUS},
      {"bundle_version", me.BUNDLE_VERSION},
  };
  // A key that yields no integer leaves the former value standing, where asInt() alone could not
  // tell a missing status from a real one.
  for (const auto& [key, status] : statuses) status = json[key].toInt().value_or(status);
  // Tested as text first, so an empty status keeps the earlier setting.
  if (!json["referal_status"].text().isEmpty()) me.OPEN_REF_MODULE = json["referal_status"].asInt();
}

}  // namespace veska
