/*
 * Binds one manager to the achievement key and one to the mission key, and holds no state.
 */
#include "social/ProfileScreens.h"

#include "core/ui/BaseController.h"
#include "social/missions/PopupMissionManager.h"
#include "social/rankings/PopupAchivementManager.h"

namespace veska {

void registerProfileScreens() {
  registerModule<PopupAchivementManager>(Modules::Achievement);
  registerModule<PopupMissionManager>(Modules::Mission);
}

}  // namespace veska
