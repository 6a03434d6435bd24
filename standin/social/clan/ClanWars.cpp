/*
 * Runs a war between two clans, from the challenge to the payment of the stake. A duel is a JSON
 * record in `duels` whose status leads it on: challenge writes Sent, accept Accepted, startIfReady
 * Running, watch Paused, and finish or expireIfNotFought closes it. The live side of a fight, its
 * table, ready fighters and starting chips, is kept in `matches` under the duel's id. Clan leaders
 * challenge and answer; the two named fighters enter through fight, and a player must then ask for
 * the time before play begins. Delayed steps carry the duel's id and look the record up again.
 */
#include "standin/social/clan/ClanWars.h"

#include "standin/rooms/common/Lobby.h"
#include "standin/social/clan/ClanRecords.h"
#include "standin/social/clan/Clans.h"

namespace veska::standin {
namespace {

constexpr int kGames[]{1, 2, 4, 5, 6, 10, 16};
// Used for created_date, which nothing here parses. Deadlines are written in ISO form instead,
// because secondsLeft has to read them back.
constexpr auto kDateFormat = "dd/MM/yyyy HH:mm";
constexpr Money kWarTableBet = 10'000;

// These numbers are stored in the duel records and sent to the client by describe, so a changed
// value would misread duels already in the list. Finished and NotFought are the closed states.
enum Status { Sent = 0, Accepted = 1, Running = 2, Finished = 3, Paused = 5, NotFought = -2 };

// An open duel keeps both its clans from entering another; a closed one belongs to the history. A
// challenge that is merely sent counts as open.
bool isOpen(const Json& duel) {
  const int status = duel.at("status").get<int>();
  return status == Sent || status == Accepted || status == Running || status == Paused;
}

using clanRecords::text;

bool involves(const Json& duel, const QString& clanId) {
  return text(duel, "clan_duel_id") == clanId || text(duel, "clan_receive_duel_id") == clanId;
}

}  // namespace

// emplace adds an empty list only when the section has none, so recorded duels are kept. `duels`
// refers to the world's own data, and changes need no copying back.
ClanWars::ClanWars(StandIn& server)
    : Feature(server),
      clans(server.feature<Clans>()),
      lobby(server.feature<Lobby>()),
      duels(world.section("clanWars").emplace("duels", Json::array()).first.value()) {
  nextDuel = static_cast<int>(duels.size()) + 1;
  zone.on("getClanWarInfo", {this, &ClanWars::info});
  zone.on("sendClanDuel", {this, &ClanWars::challenge});
  zone.on("responseClanDue", {this, &ClanWars::answer});
  zone.on("cancelClanDue", {this, &ClanWars::cancel});
  zone.on("fightClanDue", {this, &ClanWars::fight});
  zone.on("getClanWarTime", {this, &ClanWars::timeLeft});
  zone.on("getClanWarHistory", {this, &ClanWars::history});
}

// challenge refuses a clan that already has an open duel, so the first match is the one. The
// pointer leads into the array and must not be kept across an insertion or removal.
Json* ClanWars::current(const QString& clanId) {
  for (Json& duel : duels) {
    if (isOpen(duel) && involves(duel, clanId)) return &duel;
  }
  return nullptr;
}

// Counts to whichever deadline was set last: sitting down, the match's end or the rejoin limit.
// With a deadline of 12:05:00 it gives 100 at 12:03:20 and 0 from 12:05:00 on. A challenge not yet
// accepted has no deadline and gives 0 too, so 0 means time run out only together with the right
// status.
int ClanWars::secondsLeft(const Json& duel) const {
  if (!duel.contains("deadline")) return 0;
  const QDateTime deadline = QDateTime::fromString(text(duel, "deadline"), Qt::ISODate);
  return static_cast<int>(std::max<qint64>(0, server.clock.dateTime().secsTo(deadline)));
}

ParamObject ClanWars::describe(const Json& duel) const {
  ParamObject entry;
  for (const char* key :
       {"id", "clan_duel_id", "clan_duel_name", "clan_receive_duel_id", "clan_receive_duel_name", "duel_member",
        "duel_member_name", "fight_member", "fight_member_name", "created_date", "clan_win"}) {
    entry.Put(key, text(duel, key));
  }
  entry.Put("status", duel.at("status").get<int>()).Put("gameid", duel.at("gameid").get<int>());
  return entry.Put("betting_money", duel.at("betting_money").get<Money>());
}

void ClanWars::tellClan(const QString& clanId, const QString& command, const ParamObject& params) {
  if (Room* room = clans.roomOf(clanId)) room->broadcast(command, params);
}

// Commands name their result field differently, `status` or `response`, so the caller passes the
// key under which a refusal puts its 0.
Json* ClanWars::ledClan(Command& command, const char* refusalKey) {
  Json* clan = clans.find(command.account().clanId);
  const auto refuse = [&](const QString& why) { command.reply(ParamObject().Put(refusalKey, 0).Put("message", why)); };
  if (!clan) return refuse("Bạn chưa tham gia bang nào."), nullptr;
  if (clans.roleOf(command.account()) == Clans::Role::Member) {
    return refuse("Chỉ bang chủ và bang phó được làm việc này."), nullptr;
  }
  return clan;
}

// The id comes from the client, so the duel must also involve the asker's clan. Either side
// matches; callers that need the challenging or the challenged side check that themselves.
Json* ClanWars::duelOf(Command& command) {
  const QString id = command.params.GetString("id");
  for (Json& duel : duels) {
    if (text(duel, "id") == id && involves(duel, command.account().clanId)) return &duel;
  }
  return nullptr;
}

void ClanWars::info(Command& command) {
  Json* clan = clans.find(command.account().clanId);
  if (!clan) return command.reply(ParamObject().Put("info", ParamObject()).Put("timetofight", Money{0}));
  ParamObject leaders;
  leaders.Put("owner", text(*clan, "owner"));
  for (const char* slot : {"deputy", "deputy2"}) {
    if (clan->contains(slot)) leaders.Put(slot, text(*clan, slot));
  }
  ParamObject reply;
  reply.Put("info", leaders).Put("gameids", std::vector<int>(std::begin(kGames), std::end(kGames)));
  const Json* duel = current(command.account().clanId);
  if (duel) reply.Put("clanduel", describe(*duel));
  command.reply(reply.Put("timetofight", Money{duel ? secondsLeft(*duel) : 0}));
}

// The stake must lie in both vaults; the fighter must be of the challenger's clan.
void ClanWars::challenge(Command& command) {
  Json* own = ledClan(command, "status");
  if (!own) return;
  const ParamObject& params = command.params;
  const QString ownId = text(*own, "id");
  Json* rival = clans.find(params.GetString("clan_id"));
  const Money stake = params.GetLong("betmoney");
  const Account* fighter = world.find(params.GetString("dual_user_id"));
  const auto refuse = [&](const QString& why) { command.reply(ParamObject().Put("status", 0).Put("message", why)); };
  if (!rival || text(*rival, "id") == ownId) return refuse("Bang được khiêu chiến không hợp lệ.");
  if (std::ranges::find(kGames, params.GetInt("gameid")) == std::end(kGames)) return refuse("Trò chơi không hợp lệ.");
  // Checking both sides, sent challenges included, keeps each clan to one open duel, which
  // `current` relies on.
  if (current(ownId) || current(text(*rival, "id"))) return refuse("Một trong hai bang đang có bang chiến.");
  if (stake < kLeastStake) return refuse("Mức cược tối thiểu là 1B.");
  // Nothing is set aside from either vault here. accept compares the stake with both vaults again,
  // and finish takes no more than the loser still has.
  if (stake > clans.vault(ownId)) return refuse("Ngân khố của bang không đủ chip.");
  if (stake > clans.vault(text(*rival, "id"))) return refuse("Ngân khố của bang đối thủ không đủ chip.");
  if (!fighter || fighter->clanId != ownId) return refuse("Người đại diện không thuộc bang.");
  duels.push_back({{"id", QString("duel%1").arg(nextDuel++)},
                   {"status", Sent},
                   {"clan_duel_id", ownId},
                   {"clan_duel_name", text(*own, "name")},
                   {"clan_receive_duel_id", text(*rival, "id")},
                   {"clan_receive_duel_name", text(*rival, "name")},
                   {"duel_member", fighter->id},
                   {"duel_member_name", fighter->name},
                   {"gameid", params.GetInt("gameid")},
                   {"betting_money", stake},
                   {"created_date", server.clock.dateTime().toString(kDateFormat)}});
  command.reply(
      ParamObject().Put("status", 1).Put("message", "Đã gửi lời khiêu chiến tới bang " + text(*rival, "name") + "."));
  tellClan(text(*rival, "id"), "receiveClanDue",
           ParamObject().Put("noti", "Bang " + text(*own, "name") + " gửi lời khiêu chiến tới bang của bạn!"));
  if (clans.ledByBots(*rival)) {
    // The callback holds the id and not a reference, because the array may move its records or
    // lose this one during the delay.
    server.after(kBotAnswerDelay, {this, [this, id = text(duels.back(), "id")] { answerForBots(id); }});
  }
}

// The owner of a clan that bots lead takes up a challenge that is still open, and fights it himself.
void ClanWars::answerForBots(const QString& duelId) {
  // During the wait the challenge may have been withdrawn or a player may have become a leader of
  // the clan, so all of it is tested again. If accept refuses, the challenge simply stays Sent.
  Json* duel = byId(duelId);
  Json* own = duel ? clans.find(text(*duel, "clan_receive_duel_id")) : nullptr;
  if (!own || duel->at("status").get<int>() != Sent || !clans.ledByBots(*own)) return;
  if (const Account* owner = world.find(text(*own, "owner"))) accept(*duel, *own, *owner);
}

void ClanWars::answer(Command& command) {
  Json* own = ledClan(command, "response");
  if (!own) return;
  const QString ownId = text(*own, "id");
  Json* duel = duelOf(command);
  const auto refuse = [&](const QString& why) { command.reply(ParamObject().Put("response", 0).Put("message", why)); };
  if (!duel || duel->at("status").get<int>() != Sent || text(*duel, "clan_receive_duel_id") != ownId) {
    return refuse("Lời khiêu chiến không còn nữa.");
  }
  // Copied before the erase below, after which `duel` no longer points at this record.
  const QString challenger = text(*duel, "clan_duel_id");
  // Any response but 1 declines. The record is removed rather than closed, so a declined challenge
  // never shows in the history and both clans are free at once.
  if (command.params.GetInt("response") != 1) {
    duels.erase(std::ranges::find_if(duels, [&](const Json& each) { return &each == duel; }));
    command.reply(ParamObject().Put("response", -1).Put("message", "Đã từ chối lời khiêu chiến."));
    return tellClan(challenger, "receiveClanDue",
                    ParamObject().Put("noti", "Bang " + text(*own, "name") + " đã từ chối lời khiêu chiến."));
  }
  const Account* fighter = world.find(command.params.GetString("fight_member_id"));
  if (!fighter) return refuse("Người đại diện không thuộc bang.");
  if (const QString refusal = accept(*duel, *own, *fighter); !refusal.isEmpty()) return refuse(refusal);
  command.reply(
      ParamObject().Put("response", 1).Put("message", "Đã nhận lời khiêu chiến. Hãy gọi người thi đấu vào bàn!"));
}

// Shared by answer and answerForBots. The checks all come before the first write, so a refusal
// leaves the duel Sent, and it can still be accepted with another fighter or fuller vaults.
QString ClanWars::accept(Json& duel, const Json& own, const Account& fighter) {
  const QString ownId = text(own, "id");
  const QString challenger = text(duel, "clan_duel_id");
  if (fighter.clanId != ownId) return "Người đại diện không thuộc bang.";
  const Money stake = duel.at("betting_money").get<Money>();
  if (stake > clans.vault(ownId) || stake > clans.vault(challenger)) return "Ngân khố không đủ chip.";
  duel["status"] = Accepted;
  duel["fight_member"] = fighter.id;
  duel["fight_member_name"] = fighter.name;
  duel["deadline"] = server.clock.dateTime().addSecs(kTimeToFight).toString(Qt::ISODate);
  // Runs when the deadline just written passes. It is not cancelled if the match starts;
  // expireIfNotFought then sees another status and does nothing.
  server.after(kTimeToFight, {this, [this, id = text(duel, "id")] { expireIfNotFought(id); }});
  tellClan(challenger, "receiveClanDue",
           ParamObject().Put("noti", "Bang " + text(own, "name") + " đã nhận lời khiêu chiến!"));
  return {};
}

void ClanWars::cancel(Command& command) {
  Json* own = ledClan(command, "status");
  if (!own) return;
  Json* duel = duelOf(command);
  if (!duel || duel->at("status").get<int>() != Sent || text(*duel, "clan_duel_id") != text(*own, "id")) {
    return command.reply(ParamObject().Put("status", 0).Put("message", "Không thể hủy lời khiêu chiến này."));
  }
  const QString rival = text(*duel, "clan_receive_duel_id");
  duels.erase(std::ranges::find_if(duels, [&](const Json& each) { return &each == duel; }));
  command.reply(ParamObject().Put("status", 1).Put("message", "Đã hủy lời khiêu chiến."));
  tellClan(rival, "receiveClanDue",
           ParamObject().Put("noti", "Bang " + text(*own, "name") + " đã hủy lời khiêu chiến."));
}

// Only the two chosen fighters sit down; the table is the duel's own.
void ClanWars::fight(Command& command) {
  Json* duel = duelOf(command);
  if (!duel || !isOpen(*duel) || duel->at("status").get<int>() == Sent) {
    return command.reply(ParamObject().Put("message", "Trận bang chiến chưa sẵn sàng."));
  }
  const QString& me = command.account().id;
  if (me != text(*duel, "duel_member") && me != text(*duel, "fight_member")) {
    return command.reply(ParamObject().Put("message", "Chỉ người được chọn mới vào bàn bang chiến."));
  }
  // The first fighter to come creates the entry, and the second finds the table through it. When
  // the lobby no longer finds the table, a new one is opened and its id replaces the old.
  Match& match = matches[text(*duel, "id")];
  CardTable* table = lobby.findTable(match.table);
  if (!table) {
    table = &lobby.openPrivateTable(duel->at("gameid").get<int>(), kWarTableBet);
    match.table = table->id;
  }
  match.ready.erase(me);
  // try_emplace keeps the count from the first entry: a fighter who came with 50,000, left with
  // 30,000 and returned is still measured from 50,000.
  match.chipsAtStart.try_emplace(me, command.account().chip);
  command.reply(ParamObject().Put("message", "Mời bạn vào bàn bang chiến!"));
  lobby.seat(command.player, *table);
  seatBotFighters(*duel, match, *table);
  if (duel->at("status").get<int>() == Paused) {
    tellBoth(*duel, "noticeUserRejoin", ParamObject().Put("rejoinuser", command.account().name));
  }
}

// The match starts, or goes on, once both fighters sit at the table and have been told the time.
void ClanWars::timeLeft(Command& command) {
  Json* duel = duelOf(command);
  // The reply goes out first, so the asker is told the time before startIfReady sends the start
  // message.
  command.reply(ParamObject().Put("time", duel ? secondsLeft(*duel) : 0));
  if (!duel || !matches.contains(text(*duel, "id"))) return;
  matches.at(text(*duel, "id")).ready.insert(command.account().id);
  startIfReady(text(*duel, "id"));
}

// A bot who fights for his clan leaves whatever table he is at for the war's, and is ready at once.
void ClanWars::seatBotFighters(const Json& duel, Match& match, CardTable& table) {
  for (const char* key : {"duel_member", "fight_member"}) {
    const Account* fighter = world.find(text(duel, key));
    Player* bot = fighter && fighter->bot ? zone.find(*fighter) : nullptr;
    if (!bot || table.has(*bot) || table.isFull()) continue;
    lobby.seat(*bot, table);
    match.chipsAtStart.try_emplace(bot->account.id, bot->account.chip);
    match.ready.insert(bot->account.id);
  }
}

Json* ClanWars::byId(const QString& duelId) {
  for (Json& duel : duels) {
    if (text(duel, "id") == duelId) return &duel;
  }
  return nullptr;
}

// The challenger's fighter comes first, so front() is he whenever he is seated, and watch relies
// on that order. Without a table the list is empty.
std::vector<Player*> ClanWars::fightersAt(const Json& duel, const CardTable* table) {
  std::vector<Player*> seated;
  for (const char* key : {"duel_member", "fight_member"}) {
    const Account* fighter = world.find(text(duel, key));
    Player* player = fighter ? zone.find(*fighter) : nullptr;
    if (player && table && table->has(*player)) seated.push_back(player);
  }
  return seated;
}

void ClanWars::startIfReady(const QString& duelId) {
  Json* duel = byId(duelId);
  if (!duel) return;
  const int status = duel->at("status").get<int>();
  Match& match = matches.at(duelId);
  const std::vector<Player*> seated = fightersAt(*duel, lobby.findTable(match.table));
  const bool ready = seated.size() == 2 && std::ranges::all_of(seated, [&](const Player* fighter) {
                       return match.ready.contains(fighter->account.id);
                     });
  if (!ready || (status != Accepted && status != Paused)) return;
  // matchEnd is set once, and a pause does not move it. A match started at 12:00:00 ends at
  // 12:10:00; a pause at 12:04:00 puts the deadline at 12:05:00, and resuming at 12:04:30 puts it
  // back to 12:10:00, with 330 seconds left.
  if (!duel->contains("matchEnd")) {
    (*duel)["matchEnd"] = server.clock.dateTime().addSecs(kMatchLength).toString(Qt::ISODate);
    tellBoth(*duel, "noticeClanWarMatch", {});
  }
  (*duel)["status"] = Running;
  (*duel)["deadline"] = text(*duel, "matchEnd");
  for (const Player* fighter : seated)
    fighter->send("startClanWarMatch", ParamObject().Put("time", secondsLeft(*duel)));
  watch(duelId);
}

// Once a second: a fighter who leaves pauses the match; the time running out ends it.
void ClanWars::watch(const QString& duelId) {
  server.after(
      1,
      {this, [this, duelId] {
         Json* duel = byId(duelId);
         if (!duel || !matches.contains(duelId)) return;
         const int status = duel->at("status").get<int>();
         const Match& match = matches.at(duelId);
         const std::vector<Player*> seated = fightersAt(*duel, lobby.findTable(match.table));
         // Tested before the clock, so if a fighter is missing just as the time runs out, the
         // match pauses first.
         if (status == Running && seated.size() < 2) {
           const QString stayer = seated.empty() ? QString() : seated.front()->account.id;
           // With both seats empty, `stayer` is empty too, and the challenger's fighter is named
           // as the one who left.
           const QString leaverKey = stayer == text(*duel, "duel_member") ? "fight_member" : "duel_member";
           const Account* leaver = world.find(text(*duel, leaverKey.toUtf8().constData()));
           (*duel)["status"] = Paused;
           (*duel)["deadline"] = server.clock.dateTime().addSecs(kTimeToRejoin).toString(Qt::ISODate);
           matches.at(duelId).ready.erase(leaver ? leaver->id : QString());
           tellBoth(
               *duel, "clanWarMatchPause",
               ParamObject().Put("exitusername", leaver ? leaver->name : QString()).Put("time", Money{kTimeToRejoin}));
           for (const Player* fighter : seated) fighter->send("matchPause");
         } else if (status == Paused && secondsLeft(*duel) == 0) {
           const bool challengerStayed = !seated.empty() && seated.front()->account.id == text(*duel, "duel_member");
           return finish(*duel, text(*duel, challengerStayed ? "clan_duel_id" : "clan_receive_duel_id"));
         } else if (status == Running && secondsLeft(*duel) == 0) {
           const auto gain = [&](const char* key) {
             const Account* fighter = world.find(text(*duel, key));
             return fighter ? fighter->chip - match.chipsAtStart.at(fighter->id) : 0;
           };
           // A tie goes to the challenger: from 50,000 to 70,000 and from 90,000 to 110,000 are
           // both a gain of 20,000, so the challenging clan wins.
           const bool challengerWon = gain("duel_member") >= gain("fight_member");
           return finish(*duel, text(*duel, challengerWon ? "clan_duel_id" : "clan_receive_duel_id"));
         } else if (status != Running && status != Paused) {
           return;
         }
         watch(duelId);
       }});
}

// The stake leaves the loser's vault for the winner's.
void ClanWars::finish(Json& duel, const QString& winnerClan) {
  const QString challenger = text(duel, "clan_duel_id");
  const QString loserClan = winnerClan == challenger ? text(duel, "clan_receive_duel_id") : challenger;
  // The loser's vault may hold less than the stake by now. With a stake of 2,000,000,000 and
  // 1,500,000,000 left, 1,500,000,000 moves and the vault stops at zero.
  const Money stake = std::min(duel.at("betting_money").get<Money>(), clans.vault(loserClan));
  Json& winner = *clans.find(winnerClan);
  Json& loser = *clans.find(loserClan);
  loser["chip"] = loser.at("chip").get<Money>() - stake;
  winner["chip"] = winner.at("chip").get<Money>() + stake;
  duel["status"] = Finished;
  duel["clan_win"] = winnerClan;
  // This destroys the Match that watch still refers to, so watch has to return straight after
  // calling finish.
  matches.erase(text(duel, "id"));
  tellBoth(duel, "endClanWarMatch",
           ParamObject().Put(
               "noti", "Bang " + text(winner, "name") + " đã thắng bang chiến với bang " + text(loser, "name") + "!"));
}

void ClanWars::expireIfNotFought(const QString& duelId) {
  Json* duel = byId(duelId);
  // A duel whose match has started is no longer Accepted, and it stays as it is.
  if (!duel || duel->at("status").get<int>() != Accepted) return;
  (*duel)["status"] = NotFought;
  matches.erase(duelId);
  const QString message = "Trận bang chiến bị hủy vì người thi đấu không vào bàn đúng giờ.";
  tellBoth(*duel, "cancelClanDueCauseNotFight", ParamObject().Put("message", message).Put("noti", message));
}

void ClanWars::tellBoth(const Json& duel, const QString& command, const ParamObject& params) {
  tellClan(text(duel, "clan_duel_id"), command, params);
  tellClan(text(duel, "clan_receive_duel_id"), command, params);
}

void ClanWars::history(Command& command) {
  ParamArray finished;
  for (const Json& duel : duels) {
    // Finished and unfought duels appear, in the order they were made; declined and cancelled ones
    // were erased.
    if (!isOpen(duel) && involves(duel, command.account().clanId)) finished.Add(describe(duel));
  }
  command.reply(ParamObject().Put("history", finished));
}

}  // namespace veska::standin
