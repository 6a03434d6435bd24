/*
 * Answers the tournament's commands from one world section that holds the competitors and the
 * matches as JSON. A guess or a stake goes through its checks, takes the chips, adds to the shared
 * total, is noted in the player's own account section, and ends with a reply and a balance push.
 * The listing commands read the same two places back. Competitors and matches hold account ids,
 * which are turned into names when a reply is built, while a player's history holds the name as it
 * was when the bet was made.
 */
#include "standin/events/Guessing.h"

namespace veska::standin {
namespace {

constexpr std::size_t kCompetitors = 8;
// With eight entrants, places 6 and 7 start out; with six bots or fewer, nobody does.
constexpr std::size_t kEliminated = 2;  // the last ones
constexpr int kRefused = 0;

ParamObject refusal(const QString& text) { return ParamObject().Put("status", kRefused).Put("msg", text); }

// A linear search over the accounts; an id that none of them has gives an empty name rather than
// an error.
QString nameOf(World& world, const QString& id) {
  for (const Account& account : world.accounts)
    if (account.id == id) return account.name;
  return {};
}

}  // namespace

Guessing::Guessing(StandIn& server) : Feature(server) {
  zone.on("godOfGamblerInit", {this, &Guessing::list});
  zone.on("guessGodOfGambler", {this, &Guessing::guess});
  zone.on("guessGodGamblerHistory", {this, &Guessing::guesses});
  zone.on("getMatchCompetitor", {this, &Guessing::matches});
  zone.on("bettingEventMatch", {this, &Guessing::stake});
  zone.on("getBettingMatchHistory", {this, &Guessing::stakes});
  // Seeding happens only when the section has no competitors yet, so totals already in the world
  // are not reset to zero.
  if (!world.section("godOfGamblers").contains("competitors")) seed();
}

// Bots compete, the last two already out; they play in pairs, and the first pair has a winner.
void Guessing::seed() {
  Json entrants = Json::array();
  const std::vector<Account*> bots = world.bots();
  for (std::size_t place = 0; place < std::min(kCompetitors, bots.size()); ++place) {
    const bool out = place >= kCompetitors - kEliminated;
    entrants.push_back({{"id", bots[place]->id}, {"money", 0}, {"times", 0}, {"status", out ? -1 : 0}});
  }
  Json pairs = Json::array();
  // Steps by two and needs a second entrant, so eight make the pairs 0-1, 2-3, 4-5 and 6-7, and an
  // odd last one stays unpaired.
  for (std::size_t first = 0; first + 1 < entrants.size(); first += 2) {
    const QString one = entrants[first].at("id").get<QString>(), other = entrants[first + 1].at("id").get<QString>();
    // Match times lie an hour apart around the moment of seeding: match-1 an hour before it,
    // match-2 at it, match-3 an hour after. The index is cast to int before 1 is subtracted,
    // because an unsigned 0 - 1 would wrap round. An empty winner marks a match as undecided.
    pairs.push_back(
        {{"id", QString("match-%1").arg(first / 2 + 1)},
         {"players", {one, other}},
         {"money", {0, 0}},
         {"time",
          server.clock.dateTime().addSecs((static_cast<int>(first / 2) - 1) * qint64{3600}).toString("HH:mm dd/MM")},
         {"winner", first == 0 ? one : QString()}});
  }
  Json& section = world.section("godOfGamblers");
  section["competitors"] = entrants;
  section["matches"] = pairs;
}

// The pointer leads into the world's own JSON, so writing through it changes the stored totals. It
// is null for an unknown id, which callers must test first.
Json* Guessing::competitor(const QString& id) {
  for (Json& entrant : competitors())
    if (entrant.at("id").get<QString>() == id) return &entrant;
  return nullptr;
}

Json* Guessing::match(const QString& id) {
  for (Json& pair : tournamentMatches())
    if (pair.at("id").get<QString>() == id) return &pair;
  return nullptr;
}

QString Guessing::now() const { return server.clock.dateTime().toString("dd/MM/yyyy HH:mm"); }

void Guessing::list(Command& command) {
  ParamObject reply;
  reply.Put("status", status);
  // Outside 1 to 3 the reply has the status and a message but no competitors; the odds and the
  // minimum go out only with status 1.
  if (status < 1 || status > 3) return command.reply(reply.Put("msg", "Giải đấu Thần Bài đã kết thúc."));
  if (status == 1) reply.Put("win_ratio", kWinRatio).Put("min_betting", kMinimumGuess);
  ParamArray entries;
  for (const Json& entrant : competitors()) {
    entries.Add(ParamObject()
                    .Put("id", entrant.at("id").get<QString>())
                    .Put("username", nameOf(world, entrant.at("id").get<QString>()))
                    .Put("totalBetMoney", entrant.at("money").get<Money>())
                    .Put("totalBetTimes", entrant.at("times").get<int>())
                    .Put("status", entrant.at("status").get<int>()));
  }
  command.reply(reply.Put("competitors", entries));
}

void Guessing::guess(Command& command) {
  const Money bet = command.params.GetLong("betmoney");
  Json* entrant = competitor(command.params.GetString("competitor_id"));
  if (status != 1) return command.reply(refusal("Đã hết thời gian dự đoán."));
  if (!entrant || entrant->at("status") == -1) return command.reply(refusal("Người chơi này đã bị loại."));
  if (bet < kMinimumGuess) return command.reply(refusal("Số chip dự đoán quá nhỏ."));
  // Spending comes after the other checks because it takes the chips at once: a refusal after this
  // point would lose them.
  if (!command.account().spend(bet)) return command.reply(refusal("Bạn không đủ chip để dự đoán."));

  (*entrant)["money"] = entrant->at("money").get<Money>() + bet;
  (*entrant)["times"] = entrant->at("times").get<int>() + 1;
  // The first guess finds no list: indexing creates a null value, which push_back turns into an
  // array.
  command.account().section("godOfGamblers")["guesses"].push_back(
      {{"name", nameOf(world, entrant->at("id").get<QString>())}, {"money", bet}, {"date", now()}});
  command.reply(ParamObject().Put("status", 1).Put("chip", command.account().chip));
  command.player.pushBalance();
}

void Guessing::guesses(Command& command) {
  ParamArray entries;
  // A player without guesses has a null value here, which iterates as empty and gives an empty
  // history.
  for (const Json& guess : command.account().section("godOfGamblers")["guesses"]) {
    entries.Add(ParamObject()
                    .Put("competitorname", guess.at("name").get<QString>())
                    .Put("betmoney", guess.at("money").get<Money>())
                    .Put("created_date", guess.at("date").get<QString>())
                    .Put("win_ratio", kWinRatio));
  }
  command.reply(ParamObject().Put("history", entries));
}

void Guessing::matches(Command& command) {
  ParamArray entries;
  for (const Json& pair : tournamentMatches()) {
    // The two money totals follow the order of the players: money[0] is staked on players[0].
    const QString one = pair.at("players")[0].get<QString>(), other = pair.at("players")[1].get<QString>();
    entries.Add(ParamObject()
                    .Put("id", pair.at("id").get<QString>())
                    .Put("player_1_id", one)
                    .Put("player_2_id", other)
                    .Put("player_1_name", nameOf(world, one))
                    .Put("player_2_name", nameOf(world, other))
                    .Put("totalBetPlayer1", pair.at("money")[0].get<Money>())
                    .Put("totalBetPlayer2", pair.at("money")[1].get<Money>())
                    .Put("time", pair.at("time").get<QString>())
                    .Put("winner", pair.at("winner").get<QString>()));
  }
  command.reply(ParamObject().Put("matchcompetitors", entries));
}

void Guessing::stake(Command& command) {
  const Money bet = command.params.GetLong("betmoney");
  const QString playerId = command.params.GetString("player_id");
  Json* pair = match(command.params.GetString("id"));
  if (!pair) return command.reply(refusal("Cặp đấu không tồn tại."));
  const Json& players = pair->at("players");
  // The side, 0 or 1, also picks the total to raise; -1 means that the player is in neither seat.
  const int side = players[0].get<QString>() == playerId ? 0 : players[1].get<QString>() == playerId ? 1 : -1;
  if (side < 0) return command.reply(refusal("Người chơi không thuộc cặp đấu này."));
  if (!pair->at("winner").get<QString>().isEmpty()) return command.reply(refusal("Cặp đấu đã có kết quả."));
  // Stakes have no minimum beyond being positive. Zero must be refused here, since spend() accepts
  // it.
  if (bet <= 0) return command.reply(refusal("Bạn chưa chọn số chip cược."));
  if (!command.account().spend(bet)) return command.reply(refusal("Bạn không đủ chip để cược."));

  (*pair)["money"][side] = pair->at("money")[side].get<Money>() + bet;
  // The match id is kept with the stake so that stakes() can pick out those of one match.
  command.account().section("godOfGamblers")["stakes"].push_back(
      {{"match", pair->at("id")}, {"name", nameOf(world, playerId)}, {"money", bet}, {"date", now()}});
  command.reply(ParamObject().Put("status", 1).Put("betmoney", bet));
  command.player.pushBalance();
}

// A decided match would pay out when it ends; in the stand-in, the stakes stay open.
void Guessing::stakes(Command& command) {
  const QString id = command.params.GetString("id");
  const Json* pair = match(id);
  // The winner's name stays empty for an unknown match as well as for an undecided one.
  const QString winner = pair ? nameOf(world, pair->at("winner").get<QString>()) : QString();
  ParamArray entries;
  for (const Json& stake : command.account().section("godOfGamblers")["stakes"]) {
    if (stake.at("match").get<QString>() != id) continue;
    entries.Add(ParamObject()
                    .Put("playername", stake.at("name").get<QString>())
                    .Put("resultPlayername", winner)
                    .Put("betmoney", stake.at("money").get<Money>())
                    .Put("returnMoney", Money{0})
                    .Put("finalMoney", Money{0})
                    .Put("created_date", stake.at("date").get<QString>()));
  }
  command.reply(ParamObject().Put("betting", entries));
}

}  // namespace veska::standin
