/*
 * Runs the world chat room on top of the Session feature's room. Messages are recorded in a
 * backlog stored with the world, which clients can ask for. Two timers that set themselves again
 * keep the room alive: one makes a random bot talk, the other scrolls an announcement.
 */
#include "standin/social/WorldChat.h"

#include "standin/session/Session.h"

namespace veska::standin {
namespace {

constexpr std::size_t kBacklogLines = 40;
constexpr int kWorldTab = 1;
constexpr Seconds kShortestPause = 15;
constexpr Seconds kLongestPause = 40;
constexpr Seconds kAnnouncementPeriod = 240;
constexpr auto kBacklogCommand = "getBackUpChat";

const Json& texts(const char* kind) { return catalogue("social/chat.json").at(kind); }

}  // namespace

// Both handlers keep a reference to store, so it must outlive them. Lines from an earlier run
// survive, because emplace() does not replace an existing array.
void keepBacklog(Room& room, const QString& command, Json& store) {
  store.emplace("lines", Json::array());
  room.onMessage = {
      &room, [&store](Player& speaker, const QString& text, const ParamObject&) {
        const Account& account = speaker.account;
        Json& lines = store["lines"];
        lines.push_back({{"text", text}, {"vip", account.vipLevel()}, {"id", account.id}, {"name", account.name}});
        // The 41st line pushes out the oldest, so the store holds at most kBacklogLines.
        if (lines.size() > kBacklogLines) lines.erase(0);
      }};
  room.on(command, {&room, [&store](Command& request) {
                      ParamArray lines;
                      for (const Json& line : store["lines"]) {
                        lines.Add(ParamObject()
                                      .Put("message", line["text"].get<QString>())
                                      .Put("vip", line["vip"].get<int>())
                                      .Put("userId", line["id"].get<QString>())
                                      .Put("username", line["name"].get<QString>()));
                      }
                      request.reply(ParamObject().Put("message", lines));
                    }});
}

ParamObject chatSender(const Player& player, int tab) {
  const Account& account = player.account;
  return ParamObject().Put("idSFS", player.id).Put("tab", tab).Put("uName", account.name).Put("userId", account.id);
}

WorldChat::WorldChat(StandIn& server) : Feature(server), room(server.feature<Session>().worldChat) {
  Json& store = world.section("worldChat");
  // Must be read before keepBacklog(), which puts "lines" into the store and so makes it
  // non-empty.
  const bool fresh = store.empty();
  keepBacklog(room, kBacklogCommand, store);
  // A client may ask before its entry into the room has reached it.
  zone.on(kBacklogCommand, room.handlerOf(kBacklogCommand));

  if (fresh) {
    for (const Json& text : texts("talk")) say(anyBot(), text);
    say(*zone.find(*world.bots().front()), "Mọi người nhớ trò chuyện lịch sự nhé.");  // the moderator
  }
  keepTalking();
  keepAnnouncing();
}

void WorldChat::say(Player& speaker, const QString& text) {
  room.say(speaker, text, chatSender(speaker, kWorldTab).Put("vip", speaker.account.vipLevel()));
}

void WorldChat::announce(const QString& text) {
  for (const Player* player : room.players()) player->sendNotice(protocol::TextKind::Admin, "1#" + text);
}

// Relies on there being at least one bot and on every bot being present in the zone, since the
// result of find() is not tested.
Player& WorldChat::anyBot() { return *zone.find(*whim.pick(world.bots())); }

void WorldChat::keepTalking() {
  const auto talk = [this] {
    // With no human in the room the bots stay silent, but the timer goes on, so talk resumes when
    // someone enters.
    if (room.hasHumans()) say(anyBot(), whim.pick(texts("talk")));
    keepTalking();
  };
  // A new pause of 15 to 40 seconds is drawn for every line, so the talk has no fixed beat.
  server.after(whim.between(kShortestPause, kLongestPause), {this, talk});
}

void WorldChat::keepAnnouncing() {
  server.after(kAnnouncementPeriod, {this, [this] {
                                       announce(whim.pick(texts("announcements")));
                                       keepAnnouncing();
                                     }});
}

}  // namespace veska::standin
