#include "events/Events.h"

#include "core/ui/BaseController.h"
#include "events/gods/ThanBaiDoanController.h"

namespace veska {

void registerEvents() { registerModule<ThanBaiDoanController>(Modules::CuocThanBai); }

}  // namespace veska
