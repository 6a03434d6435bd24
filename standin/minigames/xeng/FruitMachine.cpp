/*
 * Plays a fruit machine on the account's points. A run parses the bets, draws the lamps, pays
 * those whose symbol was bet on and stores the win in the account's "xeng" section; a double-up
 * reads that win as its limit and replaces it with its own result. Points come from gems and go
 * back to gems through exchange(). Callers check the balance first, and addPoints() then applies
 * the change and holds the upper limit.
 */
#include "standin/minigames/xeng/FruitMachine.h"

#include "minigames/xeng/XengBoard.h"

namespace veska::standin {
namespace {

constexpr std::array kRatios{5, 10, 15, 20, 20, 30, 40, 100};
constexpr int kPointsPerGem = 100;
constexpr int kLargestBet = 99'999;
constexpr int kMostPoints = 1'000'000'000;
// What one point on a symbol wins back, on average, from the pointer alone; lucky shots add to it.
constexpr double kReturnPerSymbol = 0.9;

// Lucky lamps have to be sorted out before this is called: the table has entries for symbols 1 to
// 8, and at() throws beyond them.
int ratioOf(const xeng::Lamp& lamp) { return lamp.small ? xeng::kSmallRatio : kRatios.at(lamp.symbol - 1); }

// Among a symbol's lamps the cheaper ones come up more often. That leaves about one run in eight to the lucky lamps.
double chanceOf(const xeng::Lamp& lamp) {
  double weightedPay = 0;
  for (const xeng::Lamp& other : xeng::kLamps)
    weightedPay += other.symbol == lamp.symbol ? std::sqrt(ratioOf(other)) : 0;
  return kReturnPerSymbol / std::sqrt(ratioOf(lamp)) / weightedPay;
}

// Reads "symbol:points" entries, such as "1:10,3:5" for 10 points on symbol 1 and 5 on symbol 3.
// One bad entry rejects the whole text. A symbol named twice keeps its last value, and the stake
// is summed from the result, so the player pays for what is played.
std::optional<xeng::Bets> parseBets(const QString& text) {
  xeng::Bets bets{};
  for (const QString& entry : split(text, ',')) {
    Fields fields(entry, ':');
    const int symbol = fields.integer(0), points = fields.integer(1);
    if (!fields.valid() || symbol < 1 || symbol > xeng::kSymbols || points < 1 || points > kLargestBet) return {};
    bets[symbol - 1] = points;
  }
  return text.isEmpty() ? std::nullopt : std::optional(bets);
}

// The sum is made as Money and capped before it is narrowed to int. Points may be negative, but
// nothing stops the balance from falling below zero here, so callers have to check that.
void addPoints(Account& account, Money points) {
  account.barPoint = static_cast<int>(std::min<Money>(account.barPoint + points, kMostPoints));
}

}  // namespace

FruitMachine::FruitMachine(StandIn& server) : Feature(server) {
  web.api("/bargame/data", {this, &FruitMachine::describe});
  web.api("/bargame/go", {this, &FruitMachine::run});
  web.api("/bargame/lucky", {this, &FruitMachine::doubleUp});
  web.api("/bargame/gemtopoint", {this, [this](WebCall& call) {
                                    // A negative request becomes 0, which exchange() refuses, and
                                    // the upper bound limits the product below.
                                    const Money gems = std::clamp<Money>(call.number("gem"), 0, kMostPoints);
                                    exchange(call, -gems, gems * kPointsPerGem);
                                  }});
  web.api("/bargame/pointtogem", {this, [this](WebCall& call) {
                                    // Rounds down to whole gems and charges for those alone: 250
                                    // points give 2 gems, cost 200 and leave 50.
                                    const Money gems = std::max<Money>(call.number("bar_point"), 0) / kPointsPerGem;
                                    exchange(call, gems, -gems * kPointsPerGem);
                                  }});
}

void FruitMachine::describe(WebCall& call) {
  Json symbols;
  for (int index = 0; index < xeng::kSymbols; ++index) {
    symbols[xeng::kSymbolKeys[index]] = {{"id", index + 1}, {"value", kRatios[index]}};
  }
  call.reply({{"status", 1},
              {"gem_to_point", {{"out", kPointsPerGem}}},
              {"point_to_gem", {{"in", kPointsPerGem}}},
              {"data", symbols}});
}

void FruitMachine::run(WebCall& call) {
  Account& account = call.account();
  const auto bets = parseBets(call.text("bet_items"));
  if (!bets) return call.reply({{"status", -2}});
  const int stake = std::reduce(bets->begin(), bets->end());
  if (stake > account.barPoint) return call.reply({{"status", -1}});

  Json hits = Json::array();
  int win = 0;
  for (const int index : drawLamps()) {
    const xeng::Lamp& lamp = xeng::kLamps.at(index);
    // A lucky lamp has no ratio and no bet, so it is kept away from both lookups and scores 0.
    const int points = lamp.symbol == xeng::kLucky ? 0 : ratioOf(lamp) * (*bets)[lamp.symbol - 1];
    hits.push_back({{"index", index}, {"point", points}, {"id", lamp.symbol}});
    win += points;
  }
  // Copied because the next line removes it: the pointer's lamp is reported by itself, and the
  // lamps left over are the lucky shots.
  const Json first = hits.front();
  hits.erase(0);
  addPoints(account, win - stake);
  // Stored even when it is 0, which closes the double-up left over from an earlier run.
  account.section("xeng")["win"] = win;
  call.reply({{"status", 1},
              {"index", first["index"]},
              {"id", first["id"]},
              {"first_point", first["point"]},
              {"win_point", win},
              {"current_point", account.barPoint},
              {"lucky_bonus", hits}});
}

// Up to twice the last win may be risked. The middle number loses on both sides.
void FruitMachine::doubleUp(WebCall& call) {
  Account& account = call.account();
  const Money stake = call.number("point");
  if (stake < 1 || stake > 2 * account.section("xeng").value("win", Money{0}) || stake > account.barPoint) {
    return call.refuse("Số điểm không hợp lệ.");
  }
  constexpr int kMiddle = (xeng::kHighestDraw + 1) / 2;
  // The random number is drawn even when a fixed one is used, since the argument of value_or() is
  // evaluated either way.
  const int drawn = server.controls.takeFixed("xengDraw").value_or(chance.range(1, xeng::kHighestDraw + 1)).get<int>();
  const bool won = call.number("bet") == static_cast<int>(xeng::Side::Tai) ? drawn > kMiddle : drawn < kMiddle;
  addPoints(account, won ? stake : -stake);
  const Money win = won ? 2 * stake : 0;
  // After a win of 500 a stake of 1,000 is allowed; winning it adds 1,000 points and stores 2,000,
  // so 4,000 may be risked next. A loss stores 0, and then no stake passes the check above.
  account.section("xeng")["win"] = win;
  call.reply({{"status", 1}, {"current_point", account.barPoint}, {"luckypoint", drawn}, {"point", win}});
}

// The two amounts carry opposite signs, and both resulting balances are checked before either
// changes. Going over the limit is refused here, because the cap in addPoints() would swallow
// points already paid for with gems.
void FruitMachine::exchange(WebCall& call, Money gems, Money points) {
  Account& account = call.account();
  const Money pointsAfter = account.barPoint + points;
  if (gems == 0 || account.gem + gems < 0 || pointsAfter < 0 || pointsAfter > kMostPoints) {
    return call.refuse("Không thể quy đổi.");
  }
  account.gem += gems;
  addPoints(account, points);
  call.reply({{"status", 1}, {"bar_point", account.barPoint}, {"gem", account.gem}});
}

// The pointer's lamp, then those that a lucky lamp fires.
std::vector<int> FruitMachine::drawLamps() {
  if (const auto fixed = server.controls.takeFixed("xeng")) return fixed->get<std::vector<int>>();
  std::vector<int> lamps{drawLamp(true)};
  const bool fires = xeng::kLamps[lamps.front()].symbol == xeng::kLucky && chance.oneIn(4);
  for (int shots = fires ? chance.range(1, 4) : 0; shots > 0; --shots) lamps.push_back(drawLamp(false));
  return lamps;
}

// The two lucky lamps take whatever chance the paying ones leave.
int FruitMachine::drawLamp(bool luckyToo) {
  std::vector<int> lucky;
  double draw = chance.between(0, 1);
  for (int index = 0; index < std::ssize(xeng::kLamps); ++index) {
    if (xeng::kLamps[index].symbol == xeng::kLucky) {
      lucky.push_back(index);
      continue;
    }
    draw -= chanceOf(xeng::kLamps[index]);
    if (draw < 0) return index;
  }
  return luckyToo ? chance.pick(lucky) : drawLamp(false);
}

}  // namespace veska::standin
