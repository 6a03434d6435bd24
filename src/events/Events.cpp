/*
 * Registers the event room and news through their own functions, and ThanBaiDoanController
 * directly under its module key.
 */
#include "events/Events.h"

#include "core/ui/BaseController.h"
#include "events/gods/ThanBaiDoanController.h"
#include "events/news/SuKienController.h"
#include "events/room/EventController.h"

namespace veska {

void registerEvents() {
  registerEventRoom();
  registerEventNews();
  registerModule<ThanBaiDoanController>(Modules::CuocThanBai);
}

}  // namespace veska
