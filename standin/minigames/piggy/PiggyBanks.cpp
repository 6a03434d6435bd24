/*
 * Sells and gives out hammers, and spends one for each pig smashed. Counts are kept by pig in the
 * account, and every read or change goes through one helper that also grants the welcome hammers.
 * Prices, packs and gift limits come from the catalogue, and the shop list is built once at
 * construction, when the packs are registered with the payment feature. Silver and gold hammers
 * are bought by card or in the store, while a watched video earns an iron one.
 */
#include "standin/minigames/piggy/PiggyBanks.h"

#include "standin/minigames/wheels/Wheels.h"
#include "standin/money/Ledger.h"
#include "standin/shop/Payments.h"

namespace veska::standin {
namespace {

constexpr int kChipStep = 1'000;
constexpr int kTurnOdds = 3, kCardOdds = 25, kBorderOdds = 15;  // one smash in so many

const Json& termsOf(Pig pig) { return catalogue("minigames/piggy/pigs.json").at(indexOf(pig)); }

std::string keyOf(Pig pig) { return hammerKey(pig).toStdString(); }

// Gives the new count. An account starts with a few as a welcome.
int addHammers(Account& account, Pig pig, int more) {
  Json& hammers = account.section("hammers");
  // The first call for a pig stores the welcome count, even when nothing is added. Callers that
  // only want to read the count therefore pass 0.
  const int count = hammers.value(keyOf(pig), termsOf(pig).at("welcome").get<int>()) + more;
  hammers[keyOf(pig)] = count;
  return count;
}

void grantByCard(Sale& sale) {
  for (const Pig pig : {Pig::Silver, Pig::Gold}) {
    for (const Json& pack : termsOf(pig).at("packs")) {
      // Both the hammer type and the exact price must match a pack. If none does, the loops run
      // out and the sale is refused.
      if (sale.call.text("hammer_type") != hammerKey(pig) || pack.at("dong") != sale.price) continue;
      sale.items[keyOf(pig)] = addHammers(sale.account, pig, pack.at("turn"));
      return;
    }
  }
  sale.refusal = "Không có gói búa nào với mệnh giá này.";
}

}  // namespace

PiggyBanks::PiggyBanks(StandIn& server) : Feature(server) {
  web.api("/event/pigdata", {this, &PiggyBanks::describe});
  web.api("/event/pighammer", {this, &PiggyBanks::smash});
  web.api("/event/requestadshammer", {this, [this](WebCall& call) { videoKeys.offer(call); }});
  web.api("/event/rewardhammer", {this, &PiggyBanks::payVideo});
  server.feature<Payments>().sellByCard("/payment/hammercard", {this, grantByCard});
  for (const Pig pig : {Pig::Silver, Pig::Gold}) sellPacks(pig);
}

void PiggyBanks::sellPacks(Pig pig) {
  Json items = Json::array();
  for (const Json& pack : termsOf(pig).at("packs")) {
    const int count = pack.at("turn");
    const QString id = QString("%1_%2").arg(hammerKey(pig)).arg(count);
    // Captures by value, since a sale comes after the constructor's loop, and its variables, are
    // gone.
    const auto grant = [pig, count](Sale& sale) { sale.reply[keyOf(pig)] = addHammers(sale.account, pig, count); };
    const QString storeId =
        server.feature<Payments>().sellInStore("/payment/hammer", id, pack.at("dong"), {this, grant});
    items.push_back({{"id", id},
                     {"price_vnd", pack.at("dong").dump()},
                     {"price_usd", pack.at("usd")},
                     {"turn", QString::number(count)},
                     {"store_id", storeId}});
  }
  shop.push_back({{"item", items}});
}

void PiggyBanks::describe(WebCall& call) {
  Json reply = {{"shop", shop}};
  for (const Pig pig : kPigs) {
    reply[keyOf(pig)] = addHammers(call.account(), pig, 0);
    reply["data"].push_back({{"gifts", termsOf(pig).at("gifts")}});
  }
  call.reply(reply);
}

void PiggyBanks::smash(WebCall& call) {
  Account& account = call.account();
  const auto id = call.number("id_heo");
  if (id < 1 || id > std::ssize(kPigs)) return call.refuse("Không có chú heo này.");
  const Pig pig = static_cast<Pig>(id);
  // Must come before any gift is drawn, as the hammer is taken only when the reply is built.
  if (addHammers(account, pig, 0) < 1) return call.refuse("Bạn đã hết búa.");

  const Json& gifts = termsOf(pig).at("gifts");
  const int steps = gifts.at("chip_max").get<int>() / kChipStep;
  // Prizes are whole thousands, from a fifth of the maximum up to the maximum. With a chip_max of
  // 50000, steps is 50 and the draw runs from 10 to 50, which gives 10000 to 50000 chips.
  const int chips = chance.range(steps / 5, steps + 1) * kChipStep;
  account.chip += chips;
  // The "wheel" and "id_avb" values stand for no extra, and addExtras() overwrites them on a win.
  // An iron pig always keeps them.
  Json reply = {{"id_heo", QString::number(id)},
                {"chip", chips},
                {"wheel", "0"},
                {"id_avb", ""},
                {"hammer", addHammers(account, pig, -1)},
                {"final_chip", account.chip}};
  if (pig != Pig::Iron) addExtras(account, gifts, reply);
  call.reply(reply);
}

void PiggyBanks::addExtras(Account& account, const Json& gifts, Json& reply) {
  const auto fixed = server.controls.takeFixed("pigExtras");
  // One fixed value decides all three extras. Otherwise each is drawn on its own, and about 60% of
  // smashes (2/3 * 24/25 * 14/15) win none.
  const auto wins = [&](int odds) { return fixed ? fixed->get<bool>() : chance.oneIn(odds); };
  if (wins(kTurnOdds)) {
    // With a wheel_max of 3 the draw gives 0 to 2, so adding one makes it 1 to 3 turns and a win
    // is never empty.
    const int turns = chance.range(0, gifts.at("wheel_max")) + 1;
    addWheelTurns(account, turns);
    reply["wheel"] = QString::number(turns);
  }
  if (wins(kCardOdds)) {
    sendPhoneCard(server, account, gifts.at("card_max"));
    reply["card"] = {{"amount", gifts.at("card_max")}, {"provider", kPrizeCarrier}};
  }
  if (wins(kBorderOdds)) {
    const int border = chance.range(0, static_cast<int>(catalogue("frame/looks.json").at("borders").size()));
    Json& owned = listIn(account.section("borders"), "owned");
    // A border the account already owns is not stored twice, though the reply still names it.
    if (std::count(owned.begin(), owned.end(), border) == 0) owned.push_back(border);
    reply["id_avb"] = QString::number(border);
  }
}

void PiggyBanks::payVideo(WebCall& call) {
  // The key has to be one that videoKeys accepts, and it is spent before the hammer is added.
  if (!videoKeys.spend(call)) return call.refuse("Lượt xem không hợp lệ");
  call.reply({{"status", 1}, {keyOf(Pig::Iron), addHammers(call.account(), Pig::Iron, 1)}});
}

}  // namespace veska::standin
