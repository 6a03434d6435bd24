#include "events/Events.h"

#include "events/room/EventController.h"

namespace veska {

void registerEvents() { registerEventRoom(); }

}  // namespace veska
