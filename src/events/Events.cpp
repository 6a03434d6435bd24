#include "events/Events.h"

#include "events/news/SuKienController.h"
#include "events/room/EventController.h"

namespace veska {

void registerEvents() {
  registerEventRoom();
  registerEventNews();
}

}  // namespace veska
