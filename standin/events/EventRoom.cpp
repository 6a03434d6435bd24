/*
 * Runs a recurring event with a lobby, a dice room and a shop of event chips. Buying a pack makes
 * an account a participant; its entry in the world's "event" section then holds the money staked
 * in the dice room and the points earned there. When the event closes, the entries become the
 * ranking and the next event starts with none. The calendar turns on changesAt, the moment of the
 * next opening or closing, and schedule must run after it is changed.
 */
#include "standin/events/EventRoom.h"

#include "core/text/Utilities.h"
#include "standin/shop/Payments.h"

namespace veska::standin {
namespace {

constexpr int kTaiXiuMini = 12;
constexpr Money kChipsPerPoint = 100;
constexpr std::size_t kRankingSize = 20;
constexpr int kBotsInRanking = 8;

// A number that the saved world may have read back as unsigned.
Money& moneyAt(Json& value) {
  // get_ref demands the exact stored type, so an unsigned number is rewritten as signed first. A
  // missing value, being null, becomes 0, which lets callers add to a new entry directly.
  if (value.type() != Json::value_t::number_integer) value = value.is_number() ? value.get<Money>() : Money{0};
  return value.get_ref<Json::number_integer_t&>();
}

}  // namespace

EventRoom::EventRoom(StandIn& server) : Feature(server) {
  zone.on("jelt", {this, &EventRoom::enter});
  zone.on("geti", {this, &EventRoom::tellTime});
  lobby.on("gei", {this, &EventRoom::tellInfo});
  lobby.on("geth", {this, &EventRoom::tellRanking});
  lobby.on("jge", {this, &EventRoom::enterDiceRoom});
  // The client goes home at once, awaiting nothing.
  lobby.on("110", {this, [this](Command& command) { lobby.leave(command.player); }});
  dice.on("110", {this, [this](Command& command) {
                    command.reply();
                    dice.leave(command.player);
                  }});

  web.api("/eventtop/paymentrate", {this, [](WebCall& call) { call.reply(catalogue("events/packs.json")); }});
  Payments& payments = server.feature<Payments>();
  for (const Json& pack : catalogue("events/packs.json")) {
    // Rounded to a whole amount, since the product of a fractional dollar price may fall just
    // short of it.
    const auto price = static_cast<Money>(std::llround(pack.at("inapp").get<double>() * kDongPerDollar));
    payments.sellInStore("/eventtop/inapp", pack.at("inapp_id"), price, {this, &EventRoom::credit});
  }
  payments.sellByCard("/eventtop/cardcharging", {this, &EventRoom::credit});

  changesAt = server.clock.now() + kFirstOpening;
  schedule();
}

// The calendar

void EventRoom::schedule() {
  // Both timers are dropped before new ones are set, so this can be called again at any time
  // without an earlier timer firing as well.
  lastBets.cancel();
  change.cancel();
  const Seconds left = std::max(0.0, changesAt - server.clock.now());
  change = server.after(left, {this, [this] { isRunning ? close() : open(); }});
  if (isRunning && !lastBetsCalled) {
    // When less than kLastBets remains, the call goes out without delay.
    lastBets = server.after(std::max(0.0, left - kLastBets), {this, &EventRoom::callLastBets});
  }
}

void EventRoom::open() {
  isRunning = true;
  // Must be cleared before schedule, which sets no last-bets timer while it is true.
  lastBetsCalled = false;
  changesAt = server.clock.now() + kLength;
  seedBots();
  schedule();
}

void EventRoom::callLastBets() {
  lastBetsCalled = true;
  dice.broadcast("eevn");
}

void EventRoom::close() {
  // A throw before the end is paid, and counts, before the ranking is taken.
  if (dice.owesPayment()) {
    // Tries again when the throw pays. Until then isRunning stays true and the entries stay in
    // place, so the payment still finds its participants.
    change = server.after(std::max(0.0, dice.paysAt() - server.clock.now()), {this, &EventRoom::close});
    return;
  }
  isRunning = false;
  Json& event = world.section("event");
  // Replaces the previous ranking and empties the players in one step. From here on participant
  // finds nobody until a new pack is bought or bots are seeded.
  event["ranking"] = std::exchange(event["players"], Json::object());
  lobby.broadcast("eev");
  dice.broadcast("eev");
  changesAt = server.clock.now() + kBreak;
  schedule();
}

void EventRoom::endIn(Seconds seconds) {
  if (!isRunning) open();
  // Overrides the end that open has just set; the second schedule replaces the timers of the
  // first.
  changesAt = server.clock.now() + seconds;
  schedule();
}

// The lobby

void EventRoom::enter(Command& command) {
  lobby.join(command.player);
  command.reply();
}

void EventRoom::tellInfo(Command& command) {
  const Json* entry = participant(command.account());
  // Stands in for the entry of someone who has not joined, so that the balances read as zero
  // without creating an entry.
  const Json none = Json::object();
  const Json& balances = entry ? *entry : none;
  command.reply(ParamObject()
                    .Put("isstart", isRunning)
                    .Put("is_join", entry != nullptr)
                    .Put("diftime", Money{qCeil(changesAt - server.clock.now())})
                    .Put("event_money", balances.value("money", Money{0}))
                    .Put("event_point", balances.value("points", Money{0})));
}

// Asked from outside the event's room. While the event runs, the time is to its end.
void EventRoom::tellTime(Command& command) {
  command.reply(ParamObject().Put("isstart", isRunning).Put("diftime", Money{qCeil(changesAt - server.clock.now())}));
}

void EventRoom::tellRanking(Command& command) {
  const Json& event = world.section("event");
  // Between events the ranking of the last one is shown.
  const Json& scores = isRunning ? event.value("players", Json::object()) : event.value("ranking", Json::object());
  std::vector<std::pair<Money, QString>> ranking;
  for (const auto& [accountId, entry] : scores.items()) {
    const Account* account = world.find(QString::fromStdString(accountId));
    const Money points = entry.value("points", Money{0});
    if (account && points > 0) ranking.emplace_back(points, account->name);
  }
  // Highest points first; equal points are ordered by name, from the end of the alphabet.
  std::ranges::sort(ranking, std::greater());
  // The minimum keeps a short ranking from being padded with empty rows.
  ranking.resize(std::min(ranking.size(), kRankingSize));
  ParamArray top;
  for (const auto& [points, name] : ranking) top.Add(ParamObject().Put("username", name).Put("point", points));
  command.reply(ParamObject().Put("top", top));
}

void EventRoom::enterDiceRoom(Command& command) {
  if (command.params.GetInt("gid") != kTaiXiuMini) return server.controls.reportError("An event game of another id");
  if (!isRunning || !participant(command.account())) {
    // The player's pack was for an event that has ended: the lobby tells so and asks again.
    command.reply("eev", {});
    return command.reply("jelt", {});
  }
  dice.enter(command.player);
  command.reply("241", {});
  command.reply();
  // Whoever enters after the last-bets broadcast has missed it, and is told separately.
  if (lastBetsCalled) dice.send(command.player, "eevn");
}

Json& EventRoom::participants() {
  Json& players = world.section("event")["players"];
  if (!players.is_object()) players = Json::object();
  return players;
}

// Null means that the account has no entry in the current event. Looking does not add one, as
// enterDiceRoom and tellInfo take an entry for having joined.
Json* EventRoom::participant(const Account& account) {
  Json& players = participants();
  const auto entry = players.find(account.id.toStdString());
  return entry == players.end() ? nullptr : &*entry;
}

// Bots have played already, so that the ranking is never empty.
void EventRoom::seedBots() {
  Json& players = participants();
  const auto bots = world.bots();
  for (int index = 0; index < std::min(kBotsInRanking, static_cast<int>(bots.size())); ++index) {
    Json& entry = players[bots[index]->id.toStdString()];
    moneyAt(entry["points"]) += Money{chance.range(20, 900)};
  }
}

// The shop

void EventRoom::credit(Sale& sale) {
  const Json& packs = catalogue("events/packs.json");
  const QString productId = sale.call.text("product_id");
  // A card sale carries no product id, so its pack is found by the price paid; a store sale is
  // matched by its id.
  const auto pack = std::ranges::find_if(packs, [&](const Json& entry) {
    return productId.isEmpty() ? entry.at("card").get<Money>() == sale.price
                               : entry.at("inapp_id").get<QString>() == productId;
  });
  if (pack == packs.end()) {
    sale.refusal = "Mệnh giá thẻ không thuộc gói nào của sự kiện.";
    return;
  }
  const Money amount = pack->at("amount");
  Json& entry = participants()[sale.account.id.toStdString()];
  moneyAt(entry["money"]) += amount;
  // Called for its effect alone: it writes 0 points into a new entry and keeps those of an old
  // one.
  moneyAt(entry["points"]);
  sale.reply["msg"] = "Giao dịch thành công. Bạn nhận được " + Utilities::groupDigits(amount) + " chip sự kiện.";
}

// The dice room

Money& EventRoom::DiceRoom::purse(Account& account) {
  Json* entry = event.participant(account);
  // Callers get a reference they may write to. For an account without an entry it leads to this
  // spare amount, reset at each call so that nothing written there carries over.
  nothing = 0;
  return entry ? moneyAt((*entry)["money"]) : nothing;
}

QString EventRoom::DiceRoom::afterPayment(Account& account, Money staked, Money won) {
  Json* entry = event.participant(account);
  if (!entry) return "#0";
  Money& points = moneyAt((*entry)["points"]);
  // Stake and winnings are divided separately, each rounding down: 250 staked and 490 won give 2 +
  // 4 = 6 points, not 7. The stake counts even when nothing is won.
  points += staked / kChipsPerPoint + won / kChipsPerPoint;
  return "#" + QString::number(points);
}

}  // namespace veska::standin
