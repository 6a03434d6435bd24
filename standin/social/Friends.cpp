/*
 * Keeps two lists of account ids on each account, friends and requests, and answers the zone
 * commands that change them. A request is filed with the account that is asked. Accepting it leads
 * to befriend(), which writes both sides, and a bot accepts by itself after kBotDelay. The other
 * player is told of a change when online; otherwise the stored lists show it at the next
 * get_list_friend.
 */
#include "standin/social/Friends.h"

#include "standin/social/WorldChat.h"

namespace veska::standin {
namespace {

constexpr Seconds kBotDelay = 2;
constexpr int kFirstFriends = 3;
constexpr int kFirstRequests = 2;
constexpr int kPrivateTab = 0;

// "friends" or "requests": account ids, oldest first.
Json& ids(Account& account, const char* list) {
  // emplace() leaves an existing list alone and creates an empty one otherwise, so callers need
  // not test for it. The reference points into the account's own section, so a change through it
  // is a change to the account.
  return account.section("friends").emplace(list, Json::array()).first.value();
}

bool has(const Json& ids, const Account& account) { return std::ranges::count(ids, Json(account.id)) > 0; }

bool add(Json& ids, const Account& account) {
  if (has(ids, account)) return false;
  ids.push_back(account.id);
  return true;
}

bool drop(Json& ids, const Account& account) {
  if (!has(ids, account)) return false;
  // add() lets no id in twice, so erasing the first match is enough to remove the account.
  ids.erase(std::find(ids.begin(), ids.end(), Json(account.id)));
  return true;
}

ParamObject describe(const Account& account, const char* borderKey) {
  ParamObject entry;
  entry.Put("user_id", account.id).Put("user_name", account.name);
  return entry.Put("avatar", account.avatar).Put(borderKey, account.border);
}

}  // namespace

Friends::Friends(StandIn& server) : Feature(server) {
  zone.on("get_list_friend", {this, &Friends::list});
  zone.on("add_friend_request", {this, &Friends::request});
  zone.on("add_friend_confirm", {this, &Friends::confirm});
  zone.on("unfriend", {this, &Friends::unfriend});
  zone.onWhisper = {this, &Friends::answerWhisper};
}

// Each pass writes one side of the friendship. Requests are dropped in both directions, so two
// players who had asked each other are left with none pending.
void Friends::befriend(Account& first, Account& second) {
  for (const auto& [one, other] : {std::pair(&first, &second), std::pair(&second, &first)}) {
    add(ids(*one, "friends"), *other);
    drop(ids(*one, "requests"), *other);
  }
}

void Friends::list(Command& command) {
  // Must come before the lists are read, so that a newcomer's first answer already shows the bots.
  introduceBots(command.account());
  ParamArray online, offline, requests;
  for (const Account* other : of(command.account())) {
    ParamObject entry = describe(*other, "avatarborder");
    const Player* player = zone.find(*other);
    player ? online.Add(entry.Put("sfsid", player->id)) : offline.Add(entry);
  }
  for (const Account* other : listed(command.account(), "requests")) requests.Add(describe(*other, "avatar_border"));
  command.reply(ParamObject().Put(
      "dt", ParamObject().Put("list_onl", online).Put("list_off", offline).Put("request_add", requests)));
}

void Friends::request(Command& command) {
  Account& asker = command.account();
  Account* asked = world.find(command.params.GetString("uid"));
  // add() comes last because it alone files something: an unknown id, one's own id or an existing
  // friend stops the chain first. A request that is still pending makes add() return false, so it
  // is not filed or announced twice.
  const bool filed =
      asked && asked != &asker && !has(ids(asker, "friends"), *asked) && add(ids(*asked, "requests"), asker);
  command.reply("add_friend_result", ParamObject().Put("grs", filed ? 1 : -1));
  if (!filed) return;

  ParamObject notice;
  notice.Put("uid", asker.id).Put("uN", asker.name).Put("avatar", asker.avatar).Put("avatarborder", asker.border);
  tell(*asked, command.name, notice);
  if (!asked->bot) return;
  server.after(kBotDelay, {this, [this, &asker, asked] {
                             befriend(asker, *asked);
                             tell(asker, "add_friend_success");
                           }});
}

void Friends::confirm(Command& command) {
  Account* asker = world.find(command.params.GetString("uid"));
  // The request is used up before the answer is looked at, so a refusal removes it as well.
  // Without a pending request nothing happens, and nobody can become a friend by confirming
  // unasked.
  if (!asker || !drop(ids(command.account(), "requests"), *asker)) return;
  if (command.params.GetInt("grs") != 1) return tell(*asker, "add_friend_ignore");
  befriend(command.account(), *asker);
  command.reply();
  tell(*asker, "add_friend_success");
}

void Friends::unfriend(Command& command) {
  Account& first = command.account();
  Account* second = world.find(command.params.GetString("uid"));
  // The caller's own list decides whether there is a friendship to end; the other side is then
  // cleared too, to keep the lists symmetrical.
  if (!second || !drop(ids(first, "friends"), *second)) return;
  drop(ids(*second, "friends"), first);
  ParamObject notice;
  notice.Put("user_id_1", first.id).Put("user_name_1", first.name);
  notice.Put("user_id_2", second->id).Put("user_name_2", second->name);
  command.reply(notice);
  tell(*second, command.name, notice);
}

void Friends::answerWhisper(Player& sender, Player& recipient, const QString&) {
  // Only a human writing to a bot gets an answer, so bots never answer each other.
  if (!recipient.isBot() || sender.isBot()) return;
  server.after(kBotDelay, {&sender, [this, &sender, &bot = recipient] {
                             const QString answer = chance.pick(catalogue("social/chat.json").at("answers"));
                             zone.whisper(bot, sender, answer,
                                          chatSender(bot, kPrivateTab).Put("idReceive", sender.id));
                           }});
}

// So that a lone player has someone to talk to.
void Friends::introduceBots(Account& newcomer) {
  // The flag lives beside the two lists. emplace() reports false once it exists, so bots that were
  // unfriended later do not come back.
  if (!newcomer.section("friends").emplace("introduced", true).second) return;
  const std::vector<Account*> bots = world.bots();
  auto bot = bots.rbegin();
  // One iterator runs through both loops, from the end of the list, so no bot is both friend and
  // request. With bots 0 to 9, friends are 9, 8 and 7, and requests come from 6 and 5. At least
  // five bots must exist.
  for (int count = 0; count < kFirstFriends; ++count) befriend(newcomer, **bot++);
  for (int count = 0; count < kFirstRequests; ++count) add(ids(newcomer, "requests"), **bot++);
}

std::vector<Account*> Friends::listed(Account& account, const char* list) {
  std::vector<Account*> accounts;
  for (const Json& id : ids(account, list)) {
    // An id that no longer leads to an account is passed over but stays in the stored list.
    if (Account* other = world.find(id)) accounts.push_back(other);
  }
  return accounts;
}

void Friends::tell(const Account& account, const QString& command, const ParamObject& params) {
  if (const Player* player = zone.find(account)) player->send(command, params);
}

}  // namespace veska::standin
