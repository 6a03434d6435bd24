/*
 * Offers four web lists of leading accounts, which differ only in their score. Each call scores
 * and sorts all accounts anew, so a list reflects the balances of that moment.
 */
#include "standin/social/Rankings.h"

#include "standin/estate/Estates.h"

namespace veska::standin {
namespace {

constexpr std::size_t kPlaces = 20;

Json describe(Account& account) {
  return {{"id", account.id},
          {"user_id", {{"$id", account.id}}},
          {"username", account.name},
          {"asset_point", Estate::of(account).points()},
          {"items", {{"chip", account.chip}, {"gem", account.gem}, {"vip_collect", account.vipCollect}}}};
}

}  // namespace

Rankings::Rankings(StandIn& server) : Feature(server) {
  rankBy("/top/chip", &Account::chip);
  rankBy("/top/gem", &Account::gem);
  rankBy("/top/vip", &Account::vipCollect);
  rankBy("/top/asset", [](Account& account) { return Estate::of(account).points(); });
}

void Rankings::rankBy(const QString& path, std::function<Money(Account&)> score) {
  const auto list = [this, score = std::move(score)](WebCall& call) {
    // A multimap keeps accounts with equal scores, where a map would drop all but one.
    // std::greater puts the highest first, and equals stay in the order of world.accounts.
    std::multimap<Money, Account*, std::greater<>> ranked;
    for (Account& account : world.accounts) ranked.emplace(score(account), &account);
    Json leaders = Json::array();
    // Stops at kPlaces or at the last account, whichever comes first.
    for (auto place = ranked.begin(); place != ranked.end() && leaders.size() < kPlaces; ++place)
      leaders.push_back(describe(*place->second));
    call.reply({{"data", leaders}});
  };
  web.api(path, {this, list});
}

}  // namespace veska::standin
