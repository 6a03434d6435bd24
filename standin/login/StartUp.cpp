/*
 * Serves what a client fetches before sign-in: fixed text pages, and an initialisation reply made
 * from a catalogue template with this server's addresses, port and dates filled in. The
 * constructor also writes links into clientSettings that lead back to this server. master picks
 * one bot, which initialise describes to the client and Belongings asks for its clan.
 */
#include "standin/login/StartUp.h"

namespace veska::standin {
namespace {

constexpr auto kHotline = "19000000";
// Where the client's store address leads: it adds the path and the application's identifier.
constexpr auto kStorePage = "/store/apps/details";

Json avatarNames() {
  Json names;
  for (std::size_t index = 0; index < catalogue("frame/looks.json").at("avatars").size(); ++index)
    names.push_back(QString("avatar_%1.png").arg(index));
  return names;
}

}  // namespace

StartUp::StartUp(StandIn& server) : Feature(server) {
  // The text is copied into the handler, because the handler is called after the constructor's own
  // strings are gone.
  const auto text = [this](const QString& content) {
    return WebService::Handler(this, [content](WebCall& call) { call.replyText(content); });
  };
  web.page("/KavelumConfig.php", text(QString("HotLine\t%1\nMobifone\t1\nViettel\t1\nVinaphone\t1").arg(kHotline)));
  web.page("/probe", text("The network works."));
  web.page("/outside", text("With a real service, this link leads to a page outside the game."));
  web.page(kStorePage, text("With a real store, this is the game's own page, where players rate and update it."));
  web.api("/game/initv2", {this, &StartUp::initialise}, Access::ClientKey);
  web.api("/game/noticeSystemError", text("{\"status\":1}"), Access::ClientKey);

  server.clientSettings["web.probe_page"] = web.address("/probe");
  server.clientSettings["links.fan_page"] = web.address("/outside");
  server.clientSettings["links.hotline"] = kHotline;
  server.clientSettings["links.store"] = web.address("");
}

// A bot with a clan ranks above any without one, whatever their points: (true, 10) beats (false,
// 5000). Otherwise the higher vipCollect wins. There must be at least one bot, since an empty
// range has no maximum.
Account& StartUp::master() {
  return *std::ranges::max(world.bots(), {},
                           [](const Account* bot) { return std::pair(!bot->clanId.isEmpty(), bot->vipCollect); });
}

void StartUp::initialise(WebCall& call) {
  constexpr int kPromotionDays = 7;
  const Account& god = master();
  // This is a separate copy, so filling it in leaves the catalogue's template as it was.
  Json reply = catalogue("login/init.json");
  reply["update_game"]["android"]["comkavelumr46"] = web.address("/outside");
  reply["promotion"]["end_date"] = server.clock.dateTime().addDays(kPromotionDays).toString("dd/MM/yyyy");
  reply["sfs"] = {{"ip", "127.0.0.1"}, {"port", server.sockets.port()}};
  reply["vipcollect"] = catalogue("frame/vip.json");
  reply["mod"] = Json::array({world.bots().front()->name});
  reply["master"] = {{"name", god.name}, {"clan_id", god.clanId}, {"image", god.avatar}, {"user_id", god.id}};
  reply["zalo_admin"] = web.address("/outside");
  reply["payment_domain"] = Json::array({web.address("/outside")});
  reply["assets"]["avatar"] = avatarNames();
  call.reply(reply);
}

}  // namespace veska::standin
