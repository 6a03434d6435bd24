/*
 * Runs the lottery as a cycle of betting, draw and results. Entering the room starts a day when
 * none is running, and a timer then calls draw, which settles the bets and stores the sheet. Bets
 * live in each account's "lottery" section, while the sheets and the count of draws live in the
 * world's section of that name. The count numbers the days, so bets, payouts and dates all depend
 * on drawsHeld and phase changing together.
 */
#include "standin/lottery/LotteryHall.h"

namespace veska::standin {
namespace {

constexpr auto kSection = "lottery";
constexpr auto kFeedPath = "/rss-feed/mien-bac-xsmb.rss";
constexpr Seconds kBettingTime = 180;
// The draw comes this long after betting closes; bets in between are refused.
constexpr Seconds kDrawDelay = 5;
constexpr Seconds kResultsTime = 120;
constexpr int kDaysKept = 10;
constexpr int kNumbers = 100;
constexpr std::size_t kNumbersListed = 20;
constexpr int kCrowdBets = 900;

enum Verdict { Accepted = 1, TooFewChips = -1, Invalid = -2, BelowMinimum = -3 };

QString twoDigits(int number) { return QString::number(number).rightJustified(2, '0'); }

// Makes the list on first use, so merely asking for the bets leaves a lottery section on the
// account.
Json& betsOf(Account& account) {
  Json& bets = account.section(kSection)["bets"];
  if (!bets.is_array()) bets = Json::array();
  return bets;
}

ParamObject describe(const Json& bet) {
  return ParamObject()
      .Put("Type", bet.at("type").get<int>())
      .Put("BetNumber", bet.at("number").get<QString>())
      .Put("BetMoney", bet.at("stake").get<Money>())
      .Put("BetMoneyResult", bet.value("won", Money{0}));
}

// The numbers with the highest figures, each followed by its figure.
ParamObject ranking(const std::map<QString, int>& figures) {
  // The map is in number order and the sort is stable, so equal figures stay in that order. If 05
  // has 3 and 17 has 9, the list reads 17, 9, 05, 3.
  std::vector<std::pair<QString, int>> ranked(figures.begin(), figures.end());
  std::ranges::stable_sort(ranked, std::greater(), &std::pair<QString, int>::second);
  ranked.resize(std::min(ranked.size(), kNumbersListed));
  QStringList numbers;
  for (const auto& [number, figure] : ranked) numbers << number << QString::number(figure);
  return ParamObject().Put("numbers", numbers);
}

}  // namespace

LotteryHall::LotteryHall(StandIn& server) : Feature(server) {
  // Entering is a zone command because the player is not in the room yet. The room's commands
  // reach only players who are in it.
  zone.on("148", {this, &LotteryHall::enter});
  room.on("1508", {this, &LotteryHall::tellWindow});
  room.on("1501", {this, &LotteryHall::bet});
  room.on("1507", {this, &LotteryHall::tellToday});
  room.on("1500", {this, &LotteryHall::tellTenDays});
  room.on("AppearNumber", {this, &LotteryHall::tellAppearances});
  room.on("NotAppearNumber", {this, &LotteryHall::tellAbsences});
  room.on("HotNumber", {this, &LotteryHall::tellHotNumbers});
  room.on("110", {this, [this](Command& command) {
                    command.reply();
                    room.leave(command.player);
                  }});
  web.page(kFeedPath, {this, &LotteryHall::serveFeed});
  server.clientSettings["web.results_feed"] = web.address(kFeedPath);
}

// While bets are open or a draw is pending, no new day begins, so two draws are never scheduled at
// once. A finished day stays on show until its time is up and someone enters.
void LotteryHall::enter(Command& command) {
  if (phase == Phase::Idle || (phase == Phase::Drawn && server.clock.now() >= phaseEndsAt)) beginDay();
  room.join(command.player);
  room.send(command.player, "7", ParamObject().Put("is_room_event", false));
}

// With the usual times betting closes after 180 seconds and the draw runs at 185. The crowd's bets
// only feed the hot numbers: they belong to no account and are not paid.
void LotteryHall::beginDay() {
  const Seconds time = server.controls.takeFixed("lotteryTime").value_or(kBettingTime).get<Seconds>();
  phase = Phase::Betting;
  phaseEndsAt = server.clock.now() + time;
  server.after(time + kDrawDelay, {this, &LotteryHall::draw});
  betsOnNumber.clear();
  for (int bet = 0; bet < kCrowdBets; ++bet) ++betsOnNumber[twoDigits(chance.range(0, kNumbers))];
}

// The time left goes out in milliseconds, so 12.5 seconds becomes 12500. It stays at 0 between the
// close of betting and the draw.
void LotteryHall::tellWindow(Command& command) {
  const Seconds left = phase == Phase::Betting ? std::max(phaseEndsAt - server.clock.now(), 0.0) : 0;
  command.reply(ParamObject().Put("lotteryEnable", left > 0).Put("remaintime", qRound64(left * 1000)));
}

void LotteryHall::bet(Command& command) { command.reply(ParamObject().Put("grs", judgeBet(command))); }

// Spending the stake is the last check, so a refused bet costs nothing. The number must have
// exactly as many digits as its kind asks for, so leading zeros count: "7" is not "07".
int LotteryHall::judgeBet(Command& command) {
  const auto type = lotteryBetType(command.params.GetInt("Type"));
  const QString number = command.params.GetString("BetNumber");
  const Money stake = command.params.GetLong("BetMoney");
  if (stake < kMinLotteryStake) return BelowMinimum;
  if (phase != Phase::Betting || server.clock.now() >= phaseEndsAt || !type) return Invalid;
  const bool digitsOnly = std::ranges::all_of(number, [](QChar digit) { return digit >= '0' && digit <= '9'; });
  if (!digitsOnly || number.size() != betKind(*type).digits) return Invalid;
  if (!command.account().spend(stake)) return TooFewChips;

  betsOf(command.account()).push_back({{"day", today()}, {"type", *type}, {"number", number}, {"stake", stake}});
  ++betsOnNumber[number];
  return Accepted;
}

// Bets are paid before the count and phase change. If 10 draws were held, the bets carry day 10;
// afterwards 11 are held and the phase is Drawn, so today() is still 10 until the next day begins.
void LotteryHall::draw() {
  const DataResultLottery sheet = drawSheet(server.controls.takeFixed("lotteryDraw").value_or(Json::array()));
  for (Account& account : world.accounts) {
    // Reading the bets would create the section, so accounts that never used the lottery are
    // passed over.
    if (account.sections.contains(kSection)) pay(account, sheet);
  }
  std::vector<DataResultLottery> latest = sheets();
  // The new sheet goes in front, and the resize drops the oldest.
  latest.insert(latest.begin(), sheet);
  latest.resize(kDaysKept);
  const int held = drawsHeld() + 1;
  world.section(kSection) = {{"held", held}, {"sheets", latest}};
  phase = Phase::Drawn;
  phaseEndsAt = server.clock.now() + kResultsTime;
}

void LotteryHall::pay(Account& account, const DataResultLottery& sheet) {
  Json kept = Json::array();
  Money winnings = 0;
  for (Json& bet : betsOf(account)) {
    if (bet.at("day") == today()) {
      const auto type = bet.at("type").get<LotteryBetType>();
      const BetKind& kind = betKind(type);
      const Money hits = std::ssize(TimSoTrung(sheet, bet.at("number").get<QString>(), type));
      // This is whole-number arithmetic, with the odds taken in tenths. A stake of 1,000 at odds
      // of 3.5 for one unit gives 1,000 * 35 / 10 = 3,500 per hit, so two hits win 7,000. The
      // division comes before the hits, so each hit is rounded down separately.
      const Money won = bet.at("stake").get<Money>() * qRound(kind.odds * 10) / (Money{10} * kind.units) * hits;
      bet["hits"] = hits;
      bet["won"] = won;
      winnings += won;
    }
    // Keeps ten days including today: on day 10, days 1 to 10 stay and day 0 goes.
    if (bet.at("day") > today() - kDaysKept) kept.push_back(bet);
  }
  betsOf(account) = kept;
  account.chip += winnings;
  if (const Player* player = zone.find(account); player && winnings > 0) player->pushBalance();
}

// Fixed numbers replace the first ones drawn, counted across all prizes, and are used as given. A
// random number is made even where a fixed one is used, so the fix does not shift the later random
// numbers.
DataResultLottery LotteryHall::drawSheet(const Json& fixed) {
  DataResultLottery sheet;
  std::size_t drawn = 0;
  for (std::size_t prize = 0; prize < kPrizes.size(); ++prize) {
    for (int place = 0; place < kPrizes[prize].numbers; ++place, ++drawn) {
      QString number;
      while (number.size() < kPrizes[prize].digits) number += QString::number(chance.range(0, 10));
      sheet[prize] << (drawn < fixed.size() ? fixed[drawn].get<QString>() : number);
    }
  }
  return sheet;
}

// Missing sheets are drawn once and stored, so the made-up history stays the same on later calls.
std::vector<DataResultLottery> LotteryHall::sheets() {
  Json& stored = world.section(kSection)["sheets"];
  while (stored.size() < kDaysKept) stored.push_back(drawSheet());
  return stored.get<std::vector<DataResultLottery>>();
}

// Starts at 10 to match the sheets that sheets() makes up, which stand for days 0 to 9.
int LotteryHall::drawsHeld() { return world.section(kSection).value("held", kDaysKept); }

void LotteryHall::tellToday(Command& command) {
  ParamArray bets;
  for (const Json& bet : betsOf(command.account())) {
    const int hits = bet.value("hits", 0);
    if (bet.at("day") == today()) bets.Add(describe(bet).Put("isWin", hits > 0).Put("Count", hits));
  }
  // 0 means no bets today, 1 means bets awaiting the draw and 2 means bets already settled.
  const int state = bets.Size() == 0 ? 0 : phase == Phase::Drawn ? 2 : 1;
  command.reply(ParamObject().Put("ResultIndex", state).Put("ResultBet", bets));
}

// Bets are stored in the order they were placed, so reading backwards puts the newest first.
void LotteryHall::tellTenDays(Command& command) {
  const Json& placed = betsOf(command.account());
  ParamArray bets;
  for (auto bet = placed.rbegin(); bet != placed.rend(); ++bet) {
    bets.Add(describe(*bet).Put("Date", dateOf(bet->at("day").get<int>())));
  }
  command.reply(placed.empty() ? ParamObject() : ParamObject().Put("LotteryHistory", bets));
}

// Only the last two digits count, so 12345 adds one to 45. Repeats within a sheet count each time.
void LotteryHall::tellAppearances(Command& command) {
  std::map<QString, int> times;
  for (const DataResultLottery& sheet : sheets()) {
    for (const QStringList& prize : sheet) {
      for (const QString& number : prize) ++times[number.right(2)];
    }
  }
  command.reply(ranking(times));
}

// The figure is how many draws have passed since the number last came up: 0 if it is in the newest
// sheet, 10 if it is in none of the ten.
void LotteryHall::tellAbsences(Command& command) {
  const std::vector<DataResultLottery> latest = sheets();
  std::map<QString, int> days;
  for (int number = 0; number < kNumbers; ++number) {
    const auto lastSeen = std::ranges::find_if(latest, [number](const DataResultLottery& sheet) {
      return !TimSoTrung(sheet, twoDigits(number), LotteryBetType::Lo2So).empty();
    });
    days[twoDigits(number)] = static_cast<int>(lastSeen - latest.begin());
  }
  command.reply(ranking(days));
}

void LotteryHall::tellHotNumbers(Command& command) { command.reply(ranking(betsOnNumber)); }

void LotteryHall::serveFeed(WebCall& call) {
  QString xml = R"(<?xml version="1.0" encoding="UTF-8"?><rss version="2.0"><channel>)"
                "<title>Xổ số miền Bắc</title><description>Kết quả các kỳ quay gần nhất</description>";
  // The newest sheet belongs to the last day held, so the count is lowered before each date: with
  // 11 draws held, the first item is day 10.
  int day = drawsHeld();
  for (const DataResultLottery& sheet : sheets()) {
    xml += "<item><title>KẾT QUẢ XỔ SỐ MIỀN BẮC NGÀY " + dateOf(--day) + "</title><description><![CDATA[";
    for (std::size_t prize = 0; prize < sheet.size(); ++prize) {
      xml += QString("\n%1: %2").arg(prize == 0 ? "ĐB" : QString::number(prize), sheet[prize].join(" - "));
    }
    xml += "]]></description></item>";
  }
  call.replyBytes((xml + "</channel></rss>").toUtf8(), "application/rss+xml; charset=utf-8");
}

}  // namespace veska::standin
