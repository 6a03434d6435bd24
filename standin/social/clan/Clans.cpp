/*
 * Keeps the clans: seeds them from the catalogue, opens a chat room for each, and answers commands
 * about joining, leaving and ranks. Membership is recorded on the account, in clanId, while ranks
 * are the owner, deputy and deputy2 slots of the clan's JSON record, so membersOf and roleOf work
 * them out afresh at each call. Commands for a clan's own members first pass through clanOf, which
 * finds the asker's clan and room or sends the refusal. join and answerApplicant bring an account
 * in through enrol, and leave and kick take one out through leaveClan.
 */
#include "standin/social/clan/Clans.h"

#include "standin/frame/Painter.h"
#include "standin/money/Ledger.h"
#include "standin/social/WorldChat.h"
#include "standin/social/clan/ClanRecords.h"

namespace veska::standin {
namespace {

using namespace clanRecords;

constexpr int kSeededMembers = 6;
constexpr int kSeededApplicants = 2;
// Compared with the clan's place in the list, counted from 0, so it is the second clan.
constexpr int kTrophyHolder = 1;  // last season's winner
constexpr auto kClanRoomGroup = "Clan";
constexpr auto kDateFormat = "dd/MM/yyyy HH:mm";

const Json& seeds() { return catalogue("social/clan/clans.json"); }

// What promotions, demotions and kicks answer: the member, and the owner who decides.
ParamObject roleNews(int result, const QString& memberId, const Json& clan) {
  return status(result).Put("memberid", memberId).Put("owner", text(clan, "owner"));
}

}  // namespace

Clans::Clans(StandIn& server)
    : Feature(server), clans(world.section("clans").emplace("list", Json::array()).first.value()) {
  // The order matters: openRooms makes a room for each clan in the list at that moment, so it has
  // to follow the seeding, and the login hook needs the rooms.
  if (clans.empty()) seed();
  openRooms();
  zone.onLogin({this, &Clans::placeInRoom});
  web.files("/files/clantrophy/", {this, [](WebCall& call) { call.replyPicture(paintIcon("🏆")); }});

  zone.on("getClanInfo", {this, &Clans::info});
  zone.on("getClanList", {this, &Clans::list});
  zone.on("requestJoinClan", {this, &Clans::join});
  zone.on("requestLeaveClan", {this, &Clans::leave});
  zone.on("getMember", {this, &Clans::members});
  zone.on("getRequestHelp", {this, &Clans::aidRequests});
  zone.on("getRequestJoin", {this, &Clans::applicants});
  zone.on("responseRequestJoin", {this, &Clans::answerApplicant});
  zone.on("upgradeDeputy", {this, &Clans::promote});
  zone.on("downGradeDeputy", {this, &Clans::demote});
  zone.on("kickMember", {this, &Clans::kick});
  zone.on("requestHelp", {this, &Clans::askForAid});
  zone.on("helpMember", {this, &Clans::grantAid});
  zone.on("rejectHelp", {this, &Clans::refuseAid});
  zone.on("setUpConfig", {this, &Clans::configure});
  zone.on("contributeClan", {this, &Clans::contribute});
  zone.on("requestClanHep", {this, [this](Command& command) { readLog(command, "helpLog", "helplogs"); }});
  zone.on("requestClanContribute",
          {this, [this](Command& command) { readLog(command, "contributionLog", "contribute_logs"); }});
  // Sent by every member when anyone leaves the room; one already in it stays where he is.
  zone.on("requestJoinClanRoom", {this, [this](Command& command) { placeInRoom(command.player); }});
}

// The bots of each clan take its roles; clans that drew too few bots are topped up from the clanless.
void Clans::seed() {
  const Json& catalogueClans = seeds().at("clans");
  std::vector<Account*> clanless;
  for (Account* bot : world.bots()) {
    if (bot->clanId.isEmpty()) clanless.push_back(bot);
  }
  for (std::size_t index = 0; index < catalogueClans.size(); ++index) {
    const Json& seed = catalogueClans[index];
    // The number in the id is also the clan's place in the list and the number of its logo file:
    // the first clan is clan0 with /files/clan/0.png.
    const QString id = QString("clan%1").arg(index);
    clans.push_back({{"id", id},
                     {"name", seed.at("name")},
                     {"chip", seed.at("chip")},
                     {"gem", seed.at("gem")},
                     {"is_public", seed.at("public")},
                     {"min_vip", seed.at("min_vip")},
                     {"max_member", seed.at("max_member")},
                     {"is_vip_clan", seed.value("vip_clan", 0)},
                     {"is_deputyhelp", 1},
                     {"max_deputyhelp", seeds().at("max_deputyhelp")},
                     {"min_help", seeds().at("min_help")},
                     {"max_help", seeds().at("max_help")},
                     {"rule", seed.at("rule")},
                     {"notice", seed.at("notice")}});
    Json& clan = clans.back();
    // A max_member of 4 gives 4, and one of 50 gives 6.
    const int wanted = std::min(kSeededMembers, seed.at("max_member").get<int>());
    // Accounts already bearing this id count first. Setting clanId is what makes a bot a member,
    // so the count is taken anew on each pass; the loop also ends when the clanless run out.
    while (static_cast<int>(membersOf(id).size()) < wanted && !clanless.empty()) {
      clanless.back()->clanId = id;
      clanless.pop_back();
    }
    std::vector<Account*> members = membersOf(id);
    // With 8 members and 6 wanted, the last two lose the clan. They do not go back into
    // `clanless`, so no later clan is topped up with them.
    for (std::size_t extra = members.size(); extra > static_cast<std::size_t>(wanted); --extra) {
      members.back()->clanId.clear();
      members.pop_back();
    }
    for (Account* member : members) member->clanLogo = QString("/files/clan/%1.png").arg(index);
    // The clan must have at least one member by now, since at(0) throws on an empty list.
    clan["owner"] = members.at(0)->id;
    // The deputy needs a third member, and deputy2 stays free, which leaves a seat for the player
    // whom roleForNewcomer makes a deputy.
    if (members.size() > 2) clan["deputy"] = members.at(1)->id;
    if (!seed.at("public").get<int>()) {
      // Applicants are taken out of `clanless`, so that a later clan does not also enlist the same
      // bot.
      for (int applicant = 0; applicant < kSeededApplicants && !clanless.empty(); ++applicant) {
        listIn(clan, "applicants").push_back(clanless.back()->id);
        clanless.pop_back();
      }
    }
  }
}

// `rooms` owns the rooms. The backlog is stored under the clan's id, so it stays with the clan
// although the room's own number is drawn anew.
void Clans::openRooms() {
  for (const Json& clan : clans) {
    const QString id = text(clan, "id");
    auto room = std::make_unique<Room>(zone.newRoomId(), Room::Kind::Chat, "clan_" + id, kClanRoomGroup);
    keepBacklog(*room, "getBackUpClanChat", world.section("clanChat/" + id));
    rooms[id] = std::move(room);
  }
}

// The pointer leads into the list and is good until clans are added or removed. A clanless account
// has an empty clanId, which matches no id that seed writes, so it gets null.
Json* Clans::find(const QString& clanId) {
  const auto found = std::ranges::find_if(clans, [&](const Json& clan) { return text(clan, "id") == clanId; });
  return found == clans.end() ? nullptr : &*found;
}

Room* Clans::roomOf(const QString& clanId) {
  const auto found = rooms.find(clanId);
  return found == rooms.end() ? nullptr : found->second.get();
}

QStringList Clans::ids() const {
  QStringList all;
  for (const Json& clan : clans) all << text(clan, "id");
  return all;
}

Money Clans::vault(const QString& clanId) {
  const Json* clan = find(clanId);
  return clan ? clan->value("chip", Money{0}) : 0;
}

// A clan's record holds no list of members; this scan over the accounts finds them, in the order
// of world.accounts.
std::vector<Account*> Clans::membersOf(const QString& clanId) {
  std::vector<Account*> members;
  for (Account& account : world.accounts) {
    if (account.clanId == clanId) members.push_back(&account);
  }
  return members;
}

void Clans::enrol(Account& account, const QString& clanId, Role role) {
  Json* clan = find(clanId);
  if (!clan) throw std::invalid_argument("No clan " + clanId.toStdString());
  // Has to come before the new clanId is set, because leaveClan reads the old one to find the
  // slots and the room, and then clears it.
  if (!account.clanId.isEmpty()) leaveClan(account);
  account.clanId = clanId;
  // The logo number is the clan's place in the list, so reordering or removing clans would give
  // them other logos.
  account.clanLogo = QString("/files/clan/%1.png").arg(ids().indexOf(clanId));
  if (role == Role::Owner) (*clan)["owner"] = account.id;
  // Fills deputy first, then deputy2. With both held it replaces deputy2, so the caller must make
  // sure that a seat is free, as roleForNewcomer does.
  if (role == Role::Deputy) (*clan)[clan->contains("deputy") ? "deputy2" : "deputy"] = account.id;
  if (Player* player = zone.find(account)) {
    placeInRoom(*player);
    player->publishVariables();
  }
}

// Member is also the answer for an account without a clan. Callers that need a real member must
// test the clan as well, as clanOf and memberInRole do.
Clans::Role Clans::roleOf(const Account& account) const {
  for (const Json& clan : clans) {
    if (text(clan, "id") != account.clanId) continue;
    if (text(clan, "owner") == account.id) return Role::Owner;
    if (text(clan, "deputy") == account.id || text(clan, "deputy2") == account.id) return Role::Deputy;
  }
  return Role::Member;
}

void Clans::placeInRoom(Player& player) {
  Room* room = roomOf(player.account.clanId);
  // Login, enrol and requestJoinClanRoom can all come here for the same player, so he joins only
  // if he is not in the room yet.
  if (room && !room->has(player)) room->join(player);
}

void Clans::leaveClan(Account& account) {
  Json* clan = find(account.clanId);
  // Looked up before clanId is cleared, since the room is still needed further down.
  Room* room = roomOf(account.clanId);
  if (clan) {
    // Erasing the slot, not blanking it, is what frees the seat, because other methods test it
    // with contains. The owner's slot is left alone: leave refuses an owner, and kick cannot reach
    // him.
    for (const char* slot : {"deputy", "deputy2"}) {
      if (text(*clan, slot) == account.id) clan->erase(slot);
    }
    unlist(listIn(*clan, "aidRequests"), account.id);
  }
  account.clanId.clear();
  account.clanLogo.clear();
  if (Player* player = zone.find(account)) {
    if (room && room->has(*player)) room->leave(*player);
    player->publishVariables();
  }
}

ParamObject Clans::leaders(const Json& clan) const {
  ParamObject ids;
  ids.Put("owner", text(clan, "owner"));
  for (const char* slot : {"deputy", "deputy2"}) {
    if (clan.contains(slot)) ids.Put(slot, text(clan, slot));
  }
  return ids;
}

ParamObject Clans::summary(const Json& clan) {
  const QString id = text(clan, "id");
  const int index = static_cast<int>(ids().indexOf(id));
  const Account* owner = world.find(text(clan, "owner"));
  ParamObject entry;
  entry.Put("id", id).Put("name", text(clan, "name")).Put("owner", text(clan, "owner"));
  entry.Put("owner_name", owner ? owner->name : QString());
  entry.Put("chip", clan.at("chip").get<Money>()).Put("gem", clan.at("gem").get<Money>());
  entry.Put("total_member", static_cast<int>(membersOf(id).size())).Put("max_member", clan.at("max_member").get<int>());
  entry.Put("is_public", clan.at("is_public").get<int>());
  entry.Put("symbol_url", server.web.address(QString("/files/clan/%1.png").arg(index)));
  entry.Put("trophy_url", index == kTrophyHolder ? server.web.address("/files/clantrophy/1.png") : QString());
  return entry;
}

ParamObject Clans::describeMember(const Account& member) {
  const Json* clan = find(member.clanId);
  // Gifts are kept in the clan's record by account id, so a member without an entry shows 0.
  const Money given = clan ? clan->value("contributions", Json::object()).value(member.id.toStdString(), Money{0}) : 0;
  ParamObject entry;
  entry.Put("user_id", member.id).Put("username", member.name).Put("vip", member.vipLevel());
  return entry.Put("contribute", given).Put("clan_id", member.clanId);
}

void Clans::log(Json& clan, const char* kind, Json entry) {
  entry["created_date"] = server.clock.dateTime().toString(kDateFormat);
  entry["day"] = server.clock.dateTime().date().toJulianDay();
  listIn(clan, kind).push_back(std::move(entry));
}

// On failure the refusal is already sent, so the caller just returns. The references in Asked lead
// to the live clan record and its room, so writing through them changes the stored clan.
std::optional<Clans::Asked> Clans::clanOf(Command& command, bool leadersOnly) {
  Json* clan = find(command.account().clanId);
  Room* room = roomOf(command.account().clanId);
  if (!clan || !room) {
    command.reply(status(0, "Bạn chưa tham gia bang nào."));
    return {};
  }
  if (leadersOnly && roleOf(command.account()) == Role::Member) {
    command.reply(status(0, "Chỉ bang chủ và bang phó được làm việc này."));
    return {};
  }
  return Asked{*clan, *room};
}

void Clans::info(Command& command) {
  const auto asked = clanOf(command);
  if (!asked) return;
  const Json& clan = asked->clan;
  ParamObject info = summary(clan);
  for (const char* slot : {"deputy", "deputy2"}) {
    if (!clan.contains(slot)) continue;
    const Account* deputy = world.find(text(clan, slot));
    info.Put(slot, text(clan, slot));
    info.Put(QString(slot) == "deputy" ? "deputy_name" : "deputy_name2", deputy ? deputy->name : QString());
  }
  // `at` throws when a key is missing. seed runs only while the list is empty, so a key added here
  // would be absent from clans already stored.
  for (const char* key : {"min_vip", "is_vip_clan", "is_deputyhelp"}) info.Put(key, clan.at(key).get<int>());
  info.Put("tax", 0);
  for (const char* key : {"min_help", "max_help", "max_deputyhelp"}) info.Put(key, clan.at(key).get<Money>());
  info.Put("rule", text(clan, "rule")).Put("notice", text(clan, "notice"));
  command.reply(ParamObject().Put("info", info));
}

// Ranking 1 by the vault, 2 by the members.
void Clans::list(Command& command) {
  // Pointers are sorted and the list stays as it is, because its order gives each clan its logo
  // and trophy.
  std::vector<Json*> ranked;
  for (Json& clan : clans) ranked.push_back(&clan);
  const bool byMembers = command.params.GetInt("top_type") == 2;
  // Largest first, with ties in list order: vaults of 5, 9 and 5 come out as the second clan, the
  // first, the third.
  std::ranges::stable_sort(ranked, std::greater{}, [&](const Json* clan) {
    return byMembers ? static_cast<Money>(membersOf(text(*clan, "id")).size()) : clan->at("chip").get<Money>();
  });
  ParamArray entries;
  for (const Json* clan : ranked) entries.Add(summary(*clan));
  command.reply(ParamObject().Put("clans", entries));
}

void Clans::join(Command& command) {
  Account& account = command.account();
  Json* clan = find(command.params.GetString("clanid"));
  const auto refuse = [&](const QString& why) { command.reply(status(0, why).Put("member_status", 0)); };
  if (!clan) return refuse("Bang không tồn tại.");
  if (!account.clanId.isEmpty()) return refuse("Bạn đã là thành viên của một bang.");
  const QString id = text(*clan, "id");
  if (account.vipLevel() < clan->at("min_vip").get<int>()) {
    return refuse(QString("Bang chỉ nhận thành viên từ VIP %1 trở lên.").arg(clan->at("min_vip").get<int>()));
  }
  if (static_cast<int>(membersOf(id).size()) >= clan->at("max_member").get<int>())
    return refuse("Bang đã đủ thành viên.");
  // A clan that is not public only notes the request, once however often it is sent; enrol waits
  // for answerApplicant.
  if (!clan->at("is_public").get<int>()) {
    Json& applicants = listIn(*clan, "applicants");
    if (!listed(applicants, account.id)) applicants.push_back(account.id);
    return command.reply(status(1, "Đã gửi yêu cầu gia nhập, vui lòng chờ bang chủ duyệt.").Put("member_status", 0));
  }
  command.reply(status(1, "Chào mừng bạn đến với bang " + text(*clan, "name") + "!").Put("member_status", 1));
  enrol(account, id, roleForNewcomer(*clan));
}

// A clan that bots alone lead makes the first player to join it a deputy while a deputy's seat is free, so that
// a player can challenge another clan and fight its war.
Clans::Role Clans::roleForNewcomer(const Json& clan) const {
  return ledByBots(clan) && !(clan.contains("deputy") && clan.contains("deputy2")) ? Role::Deputy : Role::Member;
}

// An empty slot, or a leader whose account is not found, does not count against the bots. One
// player as deputy is enough to make it false: from then on newcomers join as plain members, and
// ClanWars no longer answers challenges for the clan.
bool Clans::ledByBots(const Json& clan) const {
  for (const char* slot : {"owner", "deputy", "deputy2"}) {
    const Account* leader = clan.contains(slot) ? world.find(text(clan, slot)) : nullptr;
    if (leader && !leader->bot) return false;
  }
  return true;
}

// The owner cannot leave his clan: no one could take his place.
void Clans::leave(Command& command) {
  const auto asked = clanOf(command);
  if (!asked) return;
  Account& account = command.account();
  if (roleOf(account) == Role::Owner) return command.reply(status(0, "Bang chủ không thể rời bang."));
  // Sent before leaveClan, while the one who leaves can still be in the room; this broadcast takes
  // the place of a reply.
  asked->room.broadcast("requestLeaveClan", status(1).Put("memberid", account.id).Put("membername", account.name));
  leaveClan(account);
}

void Clans::members(Command& command) {
  const auto asked = clanOf(command);
  if (!asked) return;
  ParamArray entries;
  for (const Account* member : membersOf(text(asked->clan, "id"))) entries.Add(describeMember(*member));
  command.reply(leaders(asked->clan).Put("members", entries));
}

void Clans::aidRequests(Command& command) {
  const auto asked = clanOf(command);
  if (!asked) return;
  ParamArray entries;
  for (const Json& id : listIn(asked->clan, "aidRequests")) {
    const Account* member = world.find(id.get<QString>());
    if (member && member->clanId == text(asked->clan, "id")) entries.Add(describeMember(*member));
  }
  command.reply(leaders(asked->clan).Put("requesthelps", entries));
}

void Clans::applicants(Command& command) {
  const auto asked = clanOf(command, true);
  if (!asked) return;
  ParamArray entries;
  for (const Json& id : listIn(asked->clan, "applicants")) {
    if (const Account* applicant = world.find(id.get<QString>())) {
      entries.Add(ParamObject()
                      .Put("user_id", applicant->id)
                      .Put("username", applicant->name)
                      .Put("vip", applicant->vipLevel()));
    }
  }
  command.reply(ParamObject().Put("members", entries));
}

void Clans::answerApplicant(Command& command) {
  constexpr int kRefused = -1;
  const auto asked = clanOf(command, true);
  if (!asked) return;
  const QString id = command.params.GetString("memberid");
  Json& applicants = listIn(asked->clan, "applicants");
  Account* applicant = world.find(id);
  if (!applicant || !listed(applicants, id)) return command.reply(status(kRefused, "Yêu cầu này không còn nữa."));
  // Any answer uses the request up, even an approval that then fails because the clan is full or
  // the applicant has joined another.
  unlist(applicants, id);
  // Any response but 1 declines, and the 1 sent back means that the declining worked.
  if (command.params.GetInt("response") != 1) return command.reply(status(1));
  const QString clanId = text(asked->clan, "id");
  if (!applicant->clanId.isEmpty()) return command.reply(status(kRefused, applicant->name + " đã vào bang khác."));
  // join holds no place for an applicant, so the limit is checked again when he is let in.
  if (static_cast<int>(membersOf(clanId).size()) >= asked->clan.at("max_member").get<int>()) {
    return command.reply(status(kRefused, "Bang đã đủ thành viên."));
  }
  command.reply(status(1));
  enrol(*applicant, clanId);
}

// The member whose role the owner changes, while he holds `role` in the clan; null with the refusal sent.
Account* Clans::memberInRole(Command& command, const Json& clan, Role role) {
  Account* member = world.find(command.params.GetString("memberid"));
  // The role test also stops an owner from promoting or demoting himself, as his own role is
  // Owner.
  if (roleOf(command.account()) != Role::Owner || !member || member->clanId != text(clan, "id") ||
      roleOf(*member) != role) {
    command.reply(roleNews(0, command.params.GetString("memberid"), clan));
    return nullptr;
  }
  return member;
}

void Clans::promote(Command& command) {
  const auto asked = clanOf(command);
  if (!asked) return;
  Json& clan = asked->clan;
  const Account* member = memberInRole(command, clan, Role::Member);
  if (!member) return;
  // If deputy was demoted while deputy2 stayed, the next promotion fills deputy again.
  const char* slot = !clan.contains("deputy") ? "deputy" : !clan.contains("deputy2") ? "deputy2" : nullptr;
  if (!slot) return command.reply(roleNews(0, member->id, clan));  // two deputies at most
  clan[slot] = member->id;
  asked->room.broadcast("upgradeDeputy", roleNews(1, member->id, clan).Put("membername", member->name));
}

void Clans::demote(Command& command) {
  const auto asked = clanOf(command);
  if (!asked) return;
  Json& clan = asked->clan;
  const Account* member = memberInRole(command, clan, Role::Deputy);
  if (!member) return;
  for (const char* slot : {"deputy", "deputy2"}) {
    if (text(clan, slot) == member->id) clan.erase(slot);
  }
  asked->room.broadcast("downGradeDeputy", roleNews(1, member->id, clan).Put("membername", member->name));
}

// The owner kicks anyone else; a deputy, members only. The victim hears it before leaving the room.
void Clans::kick(Command& command) {
  const auto asked = clanOf(command);
  if (!asked) return;
  const Json& clan = asked->clan;
  Account* member = world.find(command.params.GetString("memberid"));
  const Role asker = roleOf(command.account());
  // A deputy cannot kick the owner or the other deputy, and nobody can kick himself, so an owner
  // never reaches leaveClan from here.
  const bool allowed = member && member->clanId == text(clan, "id") && member != &command.account() &&
                       (asker == Role::Owner || (asker == Role::Deputy && roleOf(*member) == Role::Member));
  if (!allowed) {
    return command.reply(roleNews(0, command.params.GetString("memberid"), clan));
  }
  asked->room.broadcast("kickMember", roleNews(1, member->id, clan).Put("membername", member->name));
  leaveClan(*member);
}

}  // namespace veska::standin
