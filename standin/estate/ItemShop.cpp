/*
 * Sells avatar borders, name colours and protective items, and tells clients who has a coloured
 * name or protection. Borders and protection are kept in sections of the buyer's account, while
 * name colours share one section of the world, keyed by account id. Protection can be bought with
 * chips or through the store products registered with Payments, and both ways end in protect. The
 * constructor also gives some bots protection that does not run out.
 */
#include "standin/estate/ItemShop.h"

#include "standin/estate/Catalogues.h"
#include "standin/shop/Payments.h"

namespace veska::standin {
namespace {

// Sent to the client as the status of a refused purchase, so the numbers must stay as they are.
// Success is reported as 1.
enum BorderRefusal { AlreadyOwned = -1, NoSuchBorder = -2, VipTooLow = -3, TooFewChips = -4, TooFewGems = -5 };

constexpr auto kNoSuchItem = "Vật phẩm này không được bán.";
constexpr Money kDongPerMonth = 50'000;
constexpr int kDaysPerMonth = 30;
constexpr int kLongestMonths = 4;
constexpr qint64 kSecondsPerDay = qint64{24} * 60 * 60;
constexpr int kBotsPerHolder = 7;

const Json& protectiveItems() { return catalogue("login/init.json").at("avoid_item"); }

// Returns a pointer into the given list, or null when no entry has that value under the key.
const Json* findBy(const Json& list, const char* key, std::int64_t value) {
  const auto entry = std::ranges::find_if(list, [&](const Json& other) { return other.at(key) == value; });
  return entry == list.end() ? nullptr : &*entry;
}

}  // namespace

ItemShop::ItemShop(StandIn& server) : Feature(server) {
  web.api("/users/buyavatarborder", {this, &ItemShop::buyBorder});
  web.api("/userinfo/changeColor", {this, &ItemShop::buyColour});
  web.api("/userinfo/usercolor", {this, [this](WebCall& call) { call.reply(colouredNames("username", false)); }});
  web.amend("/game/initv2",
            {this, [this](WebCall& call) { (*call.json)["user_color"] = colouredNames("name", true); }});
  web.api("/payment/avoidchip", {this, &ItemShop::buyProtection});
  web.api("/userinfo/userAvoidItem", {this, &ItemShop::listProtected});
  for (int months = 1; months <= kLongestMonths; ++months) {
    const int days = months * kDaysPerMonth;
    // Registers one product for each length, from avoid_30 at 50,000 to avoid_120 at 200,000. The
    // days are bound to the handler here and are not read from the buyer's request.
    server.feature<Payments>().sellInStore("/payment/avoidcard", QString("avoid_%1").arg(days), months * kDongPerMonth,
                                           {this, std::bind_front(&ItemShop::grantProtection, this, days)});
  }

  const std::vector<Account*> bots = world.bots();
  // Starts at the eighth bot and takes each seventh from there, at 7, 14, 21 and so on. The
  // remainder spreads the items: with three of them, these bots get items 1, 2 and 0.
  for (std::size_t index = kBotsPerHolder; index < bots.size(); index += kBotsPerHolder) {
    const Json& item = protectiveItems().at(index % protectiveItems().size());
    bots[index]->section("protection") = {{"item", item.at("id")}, {"until", std::numeric_limits<qint64>::max()}};
  }
}

void ItemShop::buyBorder(WebCall& call) {
  const auto refuse = [&call](BorderRefusal why) { call.reply({{"status", static_cast<int>(why)}}); };
  const Json& borders = catalogue("frame/looks.json").at("borders");
  const std::int64_t id = call.number("avatar_border");
  // A border's id is its place in the list, and place 0 is not for sale. With ten borders the
  // valid ids are 1 to 9.
  if (id < 1 || id >= std::ssize(borders)) return refuse(NoSuchBorder);

  Account& buyer = call.account();
  const Json& border = borders.at(id);
  Json owned = buyer.section("borders").value("owned", Json::array());
  if (std::ranges::count(owned, Json(id)) > 0) return refuse(AlreadyOwned);
  if (buyer.vipLevel() < border.at("vip_require").get<int>()) return refuse(VipTooLow);
  if (!buyer.spend(border.at("chip").get<QString>().toLongLong())) return refuse(TooFewChips);
  if (!spendGems(buyer, border.at("gem").get<QString>().toLongLong())) return refuse(TooFewGems);
  owned.push_back(id);
  buyer.section("borders")["owned"] = owned;
  replyPaid(call, {{"new_avatar_border", id}, {"avatar_border", owned}});
}

void ItemShop::buyColour(WebCall& call) {
  const Json& terms = catalogue("login/init.json").at("shop_color");
  const Json colour = call.text("color");
  Account& buyer = call.account();
  if (std::ranges::count(terms.at("colors"), colour) == 0) return call.refuse("Màu này không được bán.");
  if (buyer.vipLevel() < terms.at("min_vip").get<int>()) return call.refuse("Cấp VIP của bạn chưa đủ.");
  if (!buyer.spend(terms.at("cost"))) return call.refuse(kCannotAfford);
  // One colour is kept per account, so a later purchase replaces the earlier one.
  world.section("nameColours")[buyer.id.toStdString()] = colour;
  call.reply({{"status", 1}, {"chip", buyer.chip}});
}

// Names are read from the accounts at each call, so the list follows a change of name. Colours
// whose account can't be found are left out.
Json ItemShop::colouredNames(const char* nameKey, bool withIds) {
  Json list = Json::array();
  for (const auto& [id, colour] : world.section("nameColours").items()) {
    const Account* owner = world.find(QString::fromStdString(id));
    if (!owner) continue;
    list.push_back({{nameKey, owner->name}, {"color", colour}});
    if (withIds) list.back()["user_id"] = objectId(owner->id);
  }
  return list;
}

void ItemShop::buyProtection(WebCall& call) {
  const Json* item = findBy(protectiveItems(), "id", call.number("item_id"));
  // The number of days must match one of the item's price entries. An unknown item and an unknown
  // length both leave this null and get the same refusal.
  const Json* price = item ? findBy(item->at("price"), "days", call.number("days")) : nullptr;
  if (!price) return call.refuse(kNoSuchItem);
  if (!call.account().spend(price->at("chip").get<QString>().toLongLong())) return call.refuse(kCannotAfford);
  call.reply(
      {{"status", 1}, {"msg", protect(call.account(), *item, price->at("days"))}, {"chip", call.account().chip}});
}

// Completes a store purchase. The item comes from the request that the sale carries, and an
// unknown one sets the refusal in place of a message.
void ItemShop::grantProtection(int days, Sale& sale) {
  if (const Json* item = findBy(protectiveItems(), "id", sale.call.number("item_id"))) {
    sale.reply["msg"] = protect(sale.account, *item, days);
  } else {
    sale.refusal = kNoSuchItem;
  }
}

// One item is held at a time; the days that are left carry over to a new one.
QString ItemShop::protect(Account& account, const Json& item, int days) {
  Json& held = account.section("protection");
  // Counts from the later of now and the end of the current protection. With 10 days left, buying
  // 30 ends 40 days from now; after a lapse, the 30 days start now.
  const qint64 from = std::max(server.clock.dateTime().toSecsSinceEpoch(), held.value("until", qint64{0}));
  held = {{"item", item.at("id")}, {"until", from + days * kSecondsPerDay}};
  return QString("Bạn đã mua %1 trong %2 ngày.").arg(item.at("name").get<QString>()).arg(days);
}

void ItemShop::listProtected(WebCall& call) {
  const qint64 now = server.clock.dateTime().toSecsSinceEpoch();
  Json holders = Json::array();
  for (const Account& account : world.accounts) {
    const auto held = account.sections.find("protection");
    // Lapsed protection stays in the account and is merely filtered out here.
    if (held != account.sections.end() && held->second.value("until", qint64{0}) > now)
      holders.push_back({{"user_id", account.id}, {"item_id", held->second.at("item").dump()}});
  }
  call.reply(holders);
}

}  // namespace veska::standin
