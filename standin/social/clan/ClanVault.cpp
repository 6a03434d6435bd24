// The clan's vault: aid asked for, granted and refused, contributions, the settings that bound aid, and the
// logs of both.
#include "standin/social/clan/Clans.h"

#include "standin/money/Ledger.h"
#include "standin/social/clan/ClanRecords.h"

namespace veska::standin {
namespace {

using namespace clanRecords;

// Counted from today, so the log can be read for eleven days, today included.
constexpr int kOldestLogDay = -10;
constexpr Money kLeastContribution = 1'000'000;

}  // namespace

void Clans::askForAid(Command& command) {
  const auto asked = clanOf(command);
  if (!asked) return;
  // The owner is turned away before the request list is touched.
  if (roleOf(command.account()) == Role::Owner) return command.reply(status(0, "Bang chủ không thể xin cứu trợ."));
  Json& requests = listIn(asked->clan, "aidRequests");
  // A member has at most one request pending; a new one is possible after it was granted or
  // refused.
  if (listed(requests, command.account().id)) return command.reply(status(0, "Bạn đã gửi yêu cầu cứu trợ rồi."));
  requests.push_back(command.account().id);
  command.reply(status(1));
}

// Bounds, the vault and, for a deputy, the switch and the cap. A VIP clan's grant may repeat.
void Clans::grantAid(Command& command) {
  const auto asked = clanOf(command, true);
  if (!asked) return;
  Json& clan = asked->clan;
  Account* member = world.find(command.params.GetString("memberid"));
  const Money chips = command.params.GetLong("chip");
  // Outside a VIP clan, times is ignored. Within one, zero or a negative number counts as 1, so
  // the total is never less than one grant.
  const int times = clan.at("is_vip_clan").get<int>() ? std::max(1, command.params.GetInt("times")) : 1;
  const Money total = chips * times;
  const auto refuse = [&](const QString& why) { command.reply(status(0, why)); };
  // The member may have left or joined another clan since asking, so membership is tested at the
  // time of the grant.
  if (!member || member->clanId != text(clan, "id")) return refuse("Người này không còn trong bang.");
  // The bounds apply to a single grant, not to the total. With a max_help of 2M, three times 2M
  // passes here.
  if (chips < clan.at("min_help").get<Money>() || chips > clan.at("max_help").get<Money>()) {
    return refuse("Số chip cứu trợ không hợp lệ.");
  }
  // The deputy's cap is set against the total, so repeating a grant does not get around it: three
  // times 2M counts as 6M.
  if (roleOf(command.account()) == Role::Deputy) {
    if (!clan.at("is_deputyhelp").get<int>()) return refuse("Bang chủ chưa cho phép bang phó cứu trợ.");
    if (total > clan.at("max_deputyhelp").get<Money>()) return refuse("Vượt quá mức cứu trợ của bang phó.");
  }
  if (total > clan.at("chip").get<Money>()) return refuse("Ngân khố không đủ chip.");
  // Nothing has changed up to here, so every refusal above leaves the vault and the member as they
  // were. The vault then loses exactly what the member gains.
  clan["chip"] = clan.at("chip").get<Money>() - total;
  member->chip += total;
  // Aid may be granted without a request; unlist() then finds nothing and does nothing.
  unlist(listIn(clan, "aidRequests"), member->id);
  log(clan, "helpLog", {{"helpBy", command.account().name}, {"user_name", member->name}, {"chip", total}});
  asked->room.broadcast("helpMember", leaders(clan)
                                          .Put("status", 1)
                                          .Put("msg", "Cứu trợ thành công.")
                                          .Put("memberid", member->id)
                                          .Put("membername", member->name)
                                          .Put("chip", clan.at("chip").get<Money>())
                                          .Put("receive_chip", total));
  // The chips are already on the account, so an offline member has them too and merely misses the
  // message.
  if (const Player* helped = zone.find(*member)) {
    helped->send("receiveClanHelp", ParamObject().Put("receive_chip", total));
    helped->pushBalance();
  }
}

void Clans::refuseAid(Command& command) {
  const auto asked = clanOf(command, true);
  if (!asked) return;
  const QString id = command.params.GetString("memberid");
  Json& requests = listIn(asked->clan, "aidRequests");
  // Two leaders may deal with the same request, and the later one lands here. Both answers carry
  // memberid, so the client can tell which request is meant.
  if (!listed(requests, id)) return command.reply(status(0, "Yêu cầu này không còn nữa.").Put("memberid", id));
  unlist(requests, id);
  command.reply(status(1).Put("memberid", id));
}

// A deputy may change the rule and the notice only.
void Clans::configure(Command& command) {
  const auto asked = clanOf(command, true);
  if (!asked) return;
  Json& clan = asked->clan;
  const ParamObject& params = command.params;
  clan["rule"] = params.GetString("clan_rule");
  clan["notice"] = params.GetString("clan_notice");
  // For a deputy the values below are ignored without an error, and the reply is still a success.
  if (roleOf(command.account()) == Role::Owner) {
    // Switches are stored as 0 or 1, whatever non-zero number was sent; the amounts below are
    // raised to at least 0.
    clan["is_public"] = params.GetInt("is_public") ? 1 : 0;
    clan["min_vip"] = std::max(0, params.GetInt("min_vip"));
    clan["is_deputyhelp"] = params.GetInt("is_deputyhelp") ? 1 : 0;
    clan["max_deputyhelp"] = std::max(Money{0}, params.GetLong("max_deputyhelp"));
  }
  command.reply(status(1));
}

void Clans::contribute(Command& command) {
  const auto asked = clanOf(command);
  if (!asked) return;
  Account& account = command.account();
  const Money chips = command.params.GetLong("chip");
  // The minimum also stops zero and negative amounts before they reach spend().
  if (chips < kLeastContribution) return command.reply(status(0, "Số chip quyên góp tối thiểu là 1M."));
  // spend() tests the balance and takes the chips in one step, so the vault is credited only after
  // the member has paid.
  if (!account.spend(chips)) return command.reply(status(0, "Bạn không đủ chip."));
  Json& clan = asked->clan;
  clan["chip"] = clan.at("chip").get<Money>() + chips;
  Json& given = clan.emplace("contributions", Json::object()).first.value();
  // Keeps a running sum per account id beside the vault: gifts of 1M and then 2M leave 3M here,
  // even after aid has emptied the vault.
  given[account.id.toStdString()] = given.value(account.id.toStdString(), Money{0}) + chips;
  log(clan, "contributionLog", {{"user_name", account.name}, {"chip", chips}});
  asked->room.broadcast("contributeClan", status(1, "Quyên góp thành công.")
                                              .Put("memberid", account.id)
                                              .Put("membername", account.name)
                                              .Put("clan_chip", clan.at("chip").get<Money>())
                                              .Put("chip", chips)
                                              .Put("user_chip", account.chip));
}

// One day of the log: 0 today, down to ten days back.
void Clans::readLog(Command& command, const char* kind, const char* array) {
  const auto asked = clanOf(command, true);
  if (!asked) return;
  // An index of 3 becomes 0 and -25 becomes -10, so a request out of range gets the nearest day
  // instead of an error.
  const int index = std::clamp(command.params.GetInt("index"), kOldestLogDay, 0);
  // Julian days are consecutive whole numbers, so adding the index works across the ends of months
  // and years: -1 is yesterday.
  const qint64 day = server.clock.dateTime().date().toJulianDay() + index;
  ParamArray entries;
  for (const Json& entry : listIn(asked->clan, kind)) {
    if (entry.at("day").get<qint64>() != day) continue;
    ParamObject line;
    // Both logs are read here, and entries for contributions have no helpBy, so it is copied only
    // where present.
    if (entry.contains("helpBy")) line.Put("helpBy", entry.at("helpBy").get<QString>());
    line.Put("user_name", entry.at("user_name").get<QString>()).Put("chip", entry.at("chip").get<Money>());
    entries.Add(line.Put("created_date", entry.at("created_date").get<QString>()));
  }
  command.reply(ParamObject().Put(array, entries));
}

}  // namespace veska::standin
