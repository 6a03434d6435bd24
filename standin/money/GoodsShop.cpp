/*
 * Sells goods from a catalogue for chips and keeps each account's orders. The catalogue itself is
 * never changed: units sold are counted in the world's "goodsSold" section, shared by all
 * accounts, and wareNamed() merges the two whenever wares are listed or ordered.
 */
#include "standin/money/GoodsShop.h"

#include "standin/frame/Painter.h"
#include "standin/money/Ledger.h"

namespace veska::standin {
namespace {

constexpr int kUnlimited = -1;

const Json& goods() { return catalogue("money/goods.json"); }
Json& ordersOf(Account& account) { return listIn(account.section("goods"), "orders"); }

void servePicture(WebCall& call) {
  // The file's stem is the ware's id, matching the image name that wareNamed() gives out.
  const auto ware = goods().find(call.fileStem().toStdString());
  if (ware != goods().end()) call.replyPicture(paintIcon(ware->at("emoji")));
}

}  // namespace

GoodsShop::GoodsShop(StandIn& server) : Feature(server) {
  web.api("/event/shopitems", {this, &GoodsShop::listWares});
  web.api("/event/buyshopitem", {this, &GoodsShop::takeOrder});
  web.api("/event/orderhistory", {this, [](WebCall& call) { call.reply(ordersOf(call.account())); }});
  web.files("/files/shop/", {this, servePicture});
}

// Works on a copy. With 3 sold, a catalogue entry of 120 bought and 10 in stock becomes 123 and 7.
// Unlimited stock is left alone, as subtracting from -1 would destroy the marker. The id has to
// exist, since at() throws otherwise.
Json GoodsShop::wareNamed(const std::string& id) {
  Json ware = goods().at(id);
  const int sold = world.section("goodsSold").value(id, 0);
  ware["_id"] = {{"$id", id}};
  ware["image"] = id + ".png";
  ware["bought"] = ware.at("bought").get<int>() + sold;
  if (ware.at("qty") != kUnlimited) ware["qty"] = ware.at("qty").get<int>() - sold;
  return ware;
}

void GoodsShop::listWares(WebCall& call) {
  Json wares = Json::array();
  for (const auto& entry : goods().items()) wares.push_back(wareNamed(entry.key()));
  call.reply({{"status", 1}, {"data", wares}});
}

void GoodsShop::takeOrder(WebCall& call) {
  Account& account = call.account();
  const std::string id = call.text("item").toStdString();
  // A quantity that cannot be read becomes 0 and is refused with the other invalid orders.
  const int quantity = parseInt(call.text("qty")).value_or(0);
  if (!goods().contains(id) || quantity <= 0 || call.text("address").isEmpty()) {
    return call.refuse("Đơn hàng không hợp lệ");
  }
  const Json ware = wareNamed(id);
  if (ware.at("qty") != kUnlimited && ware.at("qty") < quantity) return call.refuse("Kho không còn đủ hàng");
  // A sale price of 0 means that there is no sale.
  const Money price = ware.at(ware.at("sale") > 0 ? "sale" : "price");
  // Comes after the other checks because it takes the chips; past this point the order goes
  // through.
  if (!account.spend(price * quantity)) return call.refuse("Bạn không đủ chip");

  Json& sold = world.section("goodsSold");
  sold[id] = sold.value(id, 0) + quantity;
  Json& orders = ordersOf(account);
  // The newest order goes first. Its id is the count before insertion plus one, so the third order
  // gets "3".
  orders.insert(orders.begin(), Json{{"_id", {{"$id", std::to_string(orders.size() + 1)}}},
                                     {"item_name", ware.at("name")},
                                     {"qty", quantity},
                                     {"status", "Đang xử lý"},
                                     {"address", call.text("address")},
                                     {"created_date", timestamp(server)}});
  call.reply({{"status", 1}, {"chip", account.chip}});
}

}  // namespace veska::standin
