/*
 * Hands out the current host only while the home scene is active.
 */
#include "core/ui/HostScreen.h"

#include "core/ui/Scenes.h"

namespace veska {

HostScreen* HostScreen::home() { return isActiveScene(GameScene::HomeSceneV2) ? current() : nullptr; }

}  // namespace veska
