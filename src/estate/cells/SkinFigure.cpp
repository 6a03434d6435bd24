/*
 * Puts on the default figure first, then replaces it if the skin is known, with its animation
 * where that can be shown, else with its still picture.
 */
#include "estate/cells/SkinFigure.h"

#include "core/state/DataHelper.h"
#include "core/ui/BundleAnimation.h"
#include "core/web/API.h"

namespace veska {

Sprite defaultFigure(int gender) { return gender == kMan ? "👨" : gender == kWoman ? "👩" : "🧑"; }

void SkinFigure::wear(const QString& skinId, int gender) {
  // A skin worn before may still be animating this picture.
  animate(picture).stop();
  picture.setSprite(defaultFigure(gender));
  const Skin_info* skin = dataHelper().DuLieu_Skin.find(skinId);
  if (!skin) return;
  const bool animated = !skin->BundleName_Skin.isEmpty() && showBundleEntry(*this, picture, skin->BundleName_Skin);
  if (!animated) API::Instance().Load_Skin(skin->imgName_Skin, picture);
}

}  // namespace veska
