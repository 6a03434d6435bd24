// How a popup grows when it opens and shrinks when it closes.
#pragma once

#include "engine/Component.h"

namespace veska {

inline constexpr Seconds TIME_MOTION = 0.3;

// Shows the popup and grows its dialog.
void DoOpen(const Owner& owner, const Popup& popup);
// Shrinks the dialog, hides the popup, then calls back.
void DoClose(const Owner& owner, const Popup& popup, Callback<> onComplete = {});

}  // namespace veska
