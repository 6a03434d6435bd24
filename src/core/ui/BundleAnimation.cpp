/*
 * Looks up a bundle entry, shows its first frame and, if there are more, loops through them with a
 * tween tied to the owner's lifetime.
 */
#include "core/ui/BundleAnimation.h"

#include "core/state/LoadBundleLogin.h"

namespace veska {

bool showBundleEntry(const Owner& owner, const Picture& picture, const QString& name) {
  const auto entry = LoadBundleLogin::api().GetAssetBundleByName(name);
  LoadBundleLogin::api().UnloadBundle();
  if (!entry) return false;

  const Animator animator(picture, owner.lifetime());
  // The old tween stops before the new picture is set, or it could draw over it.
  animator.stop();
  picture.setSprite(entry->frames.front());
  const auto count = static_cast<int>(entry->frames.size());
  if (count == 1) return true;

  const auto showFrame = [picture, frames = entry->frames, shown = 0](double position) mutable {
    // The tween ends on count itself: with 4 frames, position 4 wraps to frame 0 instead of
    // reading past the end.
    const int index = static_cast<int>(position) % static_cast<int>(frames.size());
    if (std::exchange(shown, index) != index) picture.setSprite(frames[index]);
  };
  animator.value(0, count, count * entry->frameTime, showFrame).repeat(Tween::kForever);
  return true;
}

}  // namespace veska
