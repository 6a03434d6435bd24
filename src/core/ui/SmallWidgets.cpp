/*
 * Fades a panel in, and shows or hides a list of items once the configuration has arrived.
 */
#include "core/ui/SmallWidgets.h"

#include "core/state/GameHelper.h"
#include "core/web/GameConfigScript.h"

namespace veska {

Tween TweenHelper::ShowAlpha(const Owner& owner, const Node& panel, Seconds duration) {
  panel.show();
  return Animator(panel, owner.lifetime()).fadeTo(1, duration);
}

void IOSDisable::getConfigIOS() {
  fetchGameConfig({this, [this] {
                     // Anything but the exact text "true" hides the items.
                     for (const Node& item : lstObject) item.show(GameHelper::getConfig("ShowIOS") == "true");
                     root.destroy();
                   }});
}

}  // namespace veska
