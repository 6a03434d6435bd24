#include "social/notices/PopupNotifyManager.h"

#include "core/state/GameHelper.h"

namespace veska {
namespace {

// Places are those of the text's end, measured from the strip's right edge.
constexpr int PartWidth = 100;
constexpr int kLettersPerPart = 5;
constexpr double kGone = -1900;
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
  const auto place = [this](double along) {
    hangOverScene();
    root.set("along", along);
  };
  place(parts * PartWidth);
  root.show();
  scroll = animate(root)
               .value(parts * PartWidth, kGone, seconds, place)
               .repeat(loop < 0 ? Tween::kForever : std::max(loop, 1))
               .then([this] { root.hide(); });
}

void PopupNotifyManager::hangOverScene() {
  const std::vector<Node> scenes = stage().sceneLayer().children();
  if (scenes.empty()) return;
  for (const char* span : {"Left", "Width"}) {
    const QVariant value = scenes.front().get(QByteArray("banner") + span);
    if (value.isValid()) root.set(QByteArray("plaque") + span, value);
  }
}

}  // namespace veska
