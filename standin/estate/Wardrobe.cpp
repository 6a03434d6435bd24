/*
 * Keeps what each account owns in skins and gifts, and answers the web calls that list, buy, wear
 * and give them. The catalogues say what exists and what it costs, while the account's "wardrobe"
 * section, reached through of, says who has what. Handlers make their checks first, take payment
 * next and change the wardrobe last, so a refused call leaves it unchanged. Skins move from one
 * account to another, whereas gifts turn into the receiver's points.
 */
#include "standin/estate/Wardrobe.h"

#include "standin/estate/Catalogues.h"
#include "standin/files/ItemBundle.h"

namespace veska::standin {
namespace {

constexpr auto kSkins = "estate/skins.json";
constexpr auto kGifts = "estate/gifts.json";
constexpr Money kTransferGems = 1;
constexpr int kEventDays = 14;

// An empty name marks a skin that is not animated. The constructor registers bundles under this
// name and listSkins tells it to the client, so both must take it from here.
QString bundleName(const Json& skin) { return skin.at("animated") ? "skin_" + skin.at("id").get<QString>() : ""; }

bool ownsSkin(Account& account, const QString& id) {
  const Json& skins = Wardrobe::of(account)["skins"];
  return std::find(skins.begin(), skins.end(), Json(id)) != skins.end();
}

int giftCount(Account& account, const QString& id) { return Wardrobe::of(account)["gifts"].value(id.toStdString(), 0); }

// Does not stop at zero, so giveGift checks the count before taking one away. A count that falls
// to zero stays in the section, and tellGifts leaves it out.
void addGifts(Account& account, const QString& id, int change) {
  const int count = giftCount(account, id) + change;
  Wardrobe::of(account)["gifts"][id.toStdString()] = count;
}

}  // namespace

Wardrobe::Wardrobe(StandIn& server) : Feature(server) {
  web.api("/skin/init", {this, &Wardrobe::listSkins});
  // The two paths share a handler and differ only in the field that names the owner.
  web.api("/skin/skins", {this, [this](WebCall& call) { tellSkins(call, "user_id"); }});
  web.api("/skin/userskin", {this, [this](WebCall& call) { tellSkins(call, "userId"); }});
  web.api("/skin/buy", {this, &Wardrobe::buySkin});
  web.api("/skin/activeSkin", {this, &Wardrobe::wearSkin});
  web.api("/skin/transfer", {this, &Wardrobe::giveSkin});
  web.api("/skin/gifts", {this, &Wardrobe::listGifts});
  web.api("/skin/userGiftItems", {this, &Wardrobe::tellGifts});
  web.api("/skin/buyGift", {this, &Wardrobe::buyGift});
  web.api("/skin/giveGift", {this, &Wardrobe::giveGift});
  web.files("/files/skin/", {this, [](WebCall& call) { servePicture(kSkins, call); }});
  web.files("/files/gift/", {this, [](WebCall& call) { servePicture(kGifts, call); }});
  for (const Json& skin : catalogue(kSkins))
    if (skin.at("animated")) server.feature<ItemBundle>().add(bundleName(skin), skin.at("emoji"));
  dressBots();
}

Json& Wardrobe::of(Account& account) {
  Json& wardrobe = account.section("wardrobe");
  // Defaults are written only into an empty section. A key added here later will not appear in a
  // wardrobe that already holds something.
  if (wardrobe.empty()) wardrobe = {{"skins", Json::array()}, {"active", ""}, {"gifts", Json::object()}, {"points", 0}};
  return wardrobe;
}

void Wardrobe::dressBots() {
  const Json& skins = catalogue(kSkins);
  int turn = 0;
  for (Account* bot : world.bots()) {
    // The turn advances even for a bot that is already dressed, so a bot's skin depends on its
    // place in the list. It has also advanced by the time the points are set: the first bot gets
    // 35, the second 70.
    const Json& id = skins[turn++ % skins.size()].at("id");
    Json& wardrobe = of(*bot);
    if (wardrobe["skins"].empty())
      wardrobe.update({{"skins", Json::array({id})}, {"active", id}, {"points", turn * 35}});
  }
}

// Refuses the call itself when the receiver is unknown or is the caller, so on null a handler must
// return without another answer.
Account* Wardrobe::receiverOf(WebCall& call, const QString& field) {
  Account* receiver = world.find(call.text(field));
  if (receiver && receiver != call.caller) return receiver;
  call.refuse("Không tìm thấy người nhận.");
  return nullptr;
}

void Wardrobe::listSkins(WebCall& call) {
  // Counted from the clock at each call, so an event skin is listed as running from 14 days ago to
  // 14 days ahead whenever the client asks.
  const auto date = [this](int days) { return Json(server.clock.dateTime().addDays(days).toString("dd/MM/yyyy")); };
  Json skins = Json::array();
  for (const Json& skin : catalogue(kSkins)) {
    const bool event = skin.at("event");
    skins.push_back({{"_id", objectId(skin.at("id"))},
                     {"name", skin.at("name")},
                     {"description", skin.at("description")},
                     {"price", {{"chip", skin.at("chip")}, {"gem", skin.at("gem")}}},
                     {"image", "/skin/" + pictureName(skin)},
                     {"imageShop", "/skin/" + pictureName(skin)},
                     {"isSpecial", event ? 1 : 0},
                     {"bundleName", bundleName(skin)},
                     {"fromDate", event ? date(-kEventDays) : Json()},
                     {"toDate", event ? date(kEventDays) : Json()},
                     {"status", 1}});
  }
  call.reply({{"transfer_fee", kTransferGems}, {"skins", skins}});
}

void Wardrobe::tellSkins(WebCall& call, const QString& field) {
  Account* owner = world.find(call.text(field));
  if (!owner) return call.reply(false);
  Json& wardrobe = of(*owner);
  // Points are stored as a number but sent as text: 35 goes out as "35".
  call.reply({{"skins", wardrobe["skins"]}, {"activeSkin", wardrobe["active"]}, {"point", wardrobe["points"].dump()}});
}

void Wardrobe::buySkin(WebCall& call) {
  const QString id = call.text("skinId");
  const Json* skin = findEntry(kSkins, id);
  if (!skin) return call.refuse("Trang phục này không được bán.");
  if (ownsSkin(call.account(), id)) return call.refuse("Bạn đã có trang phục này.");
  // Payment is the last check, so an unknown or already owned skin costs nothing.
  if (!payFor(call.account(), *skin, call.text("currency"))) return call.refuse(kCannotAfford);
  of(call.account())["skins"].push_back(id);
  replyPaid(call, {{"skinId", id}});
}

void Wardrobe::wearSkin(WebCall& call) {
  const QString id = call.text("skinId");
  // An empty id takes off the current skin, and so needs no ownership.
  if (!id.isEmpty() && !ownsSkin(call.account(), id)) return call.refuse("Bạn chưa có trang phục này.");
  of(call.account())["active"] = id;
  call.reply({{"status", 1}});
}

void Wardrobe::giveSkin(WebCall& call) {
  const QString id = call.text("skinId");
  Account* receiver = receiverOf(call, "receiverId");
  if (!receiver) return;
  if (!ownsSkin(call.account(), id)) return call.refuse("Bạn chưa có trang phục này.");
  if (ownsSkin(*receiver, id)) return call.refuse("Người nhận đã có trang phục này.");
  // The fee is taken only once both sides have been checked, and nothing after it can refuse.
  if (!spendGems(call.account(), kTransferGems)) return call.refuse(kCannotAfford);
  Json& wardrobe = of(call.account());
  // std::erase works on the array's underlying vector, hence the get_ref.
  std::erase(wardrobe["skins"].get_ref<Json::array_t&>(), Json(id));
  // A skin given away must not stay worn, or "active" would name one the account no longer owns.
  if (wardrobe["active"] == Json(id)) wardrobe["active"] = "";
  of(*receiver)["skins"].push_back(id);
  replyPaid(call, {{"user_skinId", id}});
}

void Wardrobe::listGifts(WebCall& call) {
  // A copy, so that dropping the emoji does not alter the shared catalogue.
  Json gifts = catalogue(kGifts);
  for (Json& gift : gifts) {
    gift["images"] = pictureName(gift);
    gift.erase("emoji");
  }
  call.reply(gifts);
}

void Wardrobe::tellGifts(WebCall& call) {
  Json owned = Json::array();
  for (const auto& [id, count] : of(call.account())["gifts"].items())
    if (count > 0) owned.push_back({{"giftId", id}, {"qty", count}});
  call.reply(owned);
}

void Wardrobe::buyGift(WebCall& call) {
  const QString id = call.text("giftId");
  const Json* gift = findEntry(kGifts, id);
  if (!gift) return call.refuse("Vật phẩm này không được bán.");
  // The catalogue decides the currency, unlike for skins, where the caller names it: a gem price
  // above zero means gems, otherwise chips.
  if (!payFor(call.account(), *gift, gift->at("gem") > 0 ? "gem" : "chip")) return call.refuse(kCannotAfford);
  addGifts(call.account(), id, 1);
  replyPaid(call, {{"giftId", id}, {"qty", giftCount(call.account(), id)}});
}

// A gift is used up: it becomes points of whoever receives it.
void Wardrobe::giveGift(WebCall& call) {
  const QString id = call.text("giftId");
  const Json* gift = findEntry(kGifts, id);
  Account* receiver = receiverOf(call, "userId");
  if (!receiver) return;
  if (!gift || giftCount(call.account(), id) < 1) return call.refuse("Bạn chưa có vật phẩm này.");
  addGifts(call.account(), id, -1);
  Json& points = of(*receiver)["points"];
  points = points.get<int>() + gift->at("point").get<int>();
  // This is the receiver's new total, not the caller's: 70 points and a gift worth 10 give "80".
  call.reply({{"status", 1}, {"point", points.dump()}});
}

}  // namespace veska::standin
