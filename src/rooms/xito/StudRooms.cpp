/*
 * Ties each of the two stud scenes to the controller that runs it, through the scene registry.
 */
#include "rooms/xito/StudRooms.h"

#include "core/ui/Scenes.h"
#include "rooms/xito/LiengInGameController.h"
#include "rooms/xito/XTInGameController.h"

namespace veska {

void registerStudRooms() {
  registerScene<XTInGameController>(GameScene::XTScene);
  registerScene<LiengInGameController>(GameScene::LiengScene);
}

}  // namespace veska
