#include "standin/session/Session.h"

namespace veska::standin {

Session::Session(StandIn& server) : Feature(server), worldChat(zone.newRoomId(), Room::Kind::Chat, "chatroom") {
  // The keep-alive wants no answer, and a new name is known already: both sides share the account.
  for (const char* name : {"9999", "uun"}) zone.on(name, {this, [](Command&) {}});
  zone.on("recheckDisconnect", {this, [](Command& command) { command.reply(); }});
  zone.on("122", {this, [](Command& command) { command.player.pushBalance(); }});
  zone.on("jcr", {this, [this](Command& command) {
                    worldChat.join(command.player);
                    command.reply();
                  }});
}

}  // namespace veska::standin
