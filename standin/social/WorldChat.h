// The world chat: its backlog, the bots' small talk, and the announcements that scroll past.
#pragma once

#include "standin/StandIn.h"

namespace veska::standin {

// Keeps a chat room's last lines in `store`, and answers `command` with them.
void keepBacklog(Room& room, const QString& command, Json& store);

// What a client puts beside the text of a chat message. tab: 1 world, 2 clan, 0 private.
ParamObject chatSender(const Player& player, int tab);

class WorldChat : public Feature {
 public:
  explicit WorldChat(StandIn& server);

  void say(Player& speaker, const QString& text);
  // Scrolls once across everyone's screen.
  void announce(const QString& text);

 private:
  Player& anyBot();
  void keepTalking();
  void keepAnnouncing();

  Room& room;
  // Apart from the games' chance, so that idle talk changes no deal.
  Chance whim{1};
};

}  // namespace veska::standin
