#include "social/notices/PopupNotifyManager.h"

#include "core/state/GameHelper.h"

namespace veska {
namespace {

// Places are those of the text's end, measured from the strip's right edge.
constexpr int PartWidth = 100;
constexpr int kLettersPerPart = 5;
constexpr Point kGone{-1900, 0};
constexpr int kLettersPerSecond = 4;
constexpr int kShortestPass = 7;

}  // namespace

void PopupNotifyManager::Show(int loop, const QString& text) {
  if (!gameHelper().EnablePayment || (scroll.running() && text == txt.text())) return;
  scroll.stop();
  txt.setText(text);
  const int length = static_cast<int>(text.size());
  // The start and the time go in whole parts and whole seconds.
  const int parts = length / kLettersPerPart + 1;
  const int seconds = length / kLettersPerSecond + kShortestPass;
  rectText.setPosition(Point(parts * PartWidth, 0));
  root.show();
  scroll = animate(rectText)
               .moveTo(kGone, seconds)
               .ease(Ease::Linear)
               .repeat(loop < 0 ? Tween::kForever : std::max(loop, 1))
               .then([this] { root.hide(); });
}

}  // namespace veska
