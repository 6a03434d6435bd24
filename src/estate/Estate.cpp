#include "estate/Estate.h"

#include "core/ui/BaseController.h"
#include "estate/attack/FortuneWheelManager.h"

namespace veska {

void registerEstate() { registerModule<FortuneWheelManager>(Modules::Brinehold); }

}  // namespace veska
