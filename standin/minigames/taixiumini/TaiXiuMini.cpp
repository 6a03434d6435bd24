#include "standin/minigames/taixiumini/TaiXiuMini.h"

namespace veska::standin {

TaiXiuMini::TaiXiuMini(StandIn& server) : Feature(server) {
  zone.on("241", {this, &TaiXiuMini::enter});
  // The client asks for the state once before it has joined.
  zone.on("20", {this, [](Command&) {}});
}

void TaiXiuMini::enter(Command& command) {
  room.enter(command.player);
  command.reply();
  room.sendState(command.player);
}

}  // namespace veska::standin
