/*
 * Answers web calls about avatar borders and clans. Borders on sale come from the catalogue, owned
 * ones from the account's "borders" section, and the one in use is a number on the account itself.
 */
#include "standin/login/Belongings.h"

#include "standin/login/StartUp.h"

namespace veska::standin {

Belongings::Belongings(StandIn& server) : Feature(server) {
  web.api("/users/getavatarborder", {this, &Belongings::listBorders});
  web.api("/users/getusercclan", {this, &Belongings::tellClan});
  web.api("/users/chooseavatarborder", {this, &Belongings::chooseBorder});
}

// Ids on sale are positions in the catalogue, sent as text: the first border is "0", the second
// "1".
void Belongings::listBorders(WebCall& call) {
  Json onSale;
  for (const Json& border : catalogue("frame/looks.json").at("borders"))
    onSale.push_back({{"id", QString::number(onSale.size())},
                      {"vip_require", border.at("vip_require").dump()},
                      {"chip", border.at("chip")},
                      {"gem", border.at("gem")}});
  call.reply({{"user_avatar_border", call.account().section("borders").value("owned", Json::array())},
              {"vip_avatar_border", onSale}});
}

// Owned ids may be stored as text or as numbers, so they are compared as text: 3 and "3" match. A
// border that is not owned gets status -1 and changes nothing.
void Belongings::chooseBorder(WebCall& call) {
  const QString border = call.text("avatar_border");
  const auto isChosen = [&](const Json& id) {
    return (id.is_string() ? id.get<QString>() : QString::number(id.get<int>())) == border;
  };
  const Json owned = call.account().section("borders").value("owned", Json::array());
  if (std::none_of(owned.begin(), owned.end(), isChosen)) return call.reply({{"status", -1}});
  call.account().border = border.toInt();
  call.reply({{"status", 1}, {"avatar_border", border}});
}

// An unknown user gets an empty clan id, not an error.
void Belongings::tellClan(WebCall& call) {
  const Account* player = world.find(call.text("user_id"));
  call.reply({{"user_clan", {{"$id", player ? player->clanId : QString()}}},
              {"master_clan", {{"$id", server.feature<StartUp>().master().clanId}}}});
}

}  // namespace veska::standin
