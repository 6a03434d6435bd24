// Shows an entry of the downloaded item bundle.
#pragma once

#include "engine/Component.h"

namespace veska {

// Plays the entry's frames on the picture, over and over, in place of any tween it has. False when
// the bundle lacks the entry, which leaves the picture as it is.
bool showBundleEntry(const Owner& owner, const Picture& picture, const QString& name);

}  // namespace veska
