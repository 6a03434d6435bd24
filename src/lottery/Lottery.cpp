/*
 * Ties BoiToanController to the name kFortuneScene in the scene registry.
 */
#include "lottery/Lottery.h"

#include "core/ui/Scenes.h"
#include "lottery/fortune/BoiToanController.h"

namespace veska {

void registerLottery() { registerScene<BoiToanController>(kFortuneScene); }

}  // namespace veska
