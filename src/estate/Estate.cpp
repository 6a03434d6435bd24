/*
 * Binds two controllers to their module keys, in separate calls so that either can be registered
 * without the other.
 */
#include "estate/Estate.h"

#include "core/ui/BaseController.h"
#include "estate/attack/FortuneWheelManager.h"
#include "estate/marriage/WEDDINGCONTROLL.h"

namespace veska {

void registerEstate() { registerModule<FortuneWheelManager>(Modules::Brinehold); }

void registerItemsAndMarriage() { registerModule<WEDDINGCONTROLL>(Modules::Wedding); }

}  // namespace veska
