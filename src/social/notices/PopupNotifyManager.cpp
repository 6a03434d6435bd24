#include "social/notices/PopupNotifyManager.h"

#include <algorithm>

#include "core/state/GameHelper.h"

namespace veska {
namespace {

// Places are those of the text's end, measured from the strip's right edge.
constexpr int PartWidth = 100;
constexpr int kLettersPerPart = 5;
constexpr double kGone = -1900;
constexpr int kLettersPerSecond = 4;
constexpr int kShortestPass = 7;
// Looking through the scene costs more than the step itself, so it is done on every few steps only:
// about ten times a second. The popups found are checked on every step.
constexpr int kStepsPerLook = 6;

// What is open below the banner: the uppermost screen, which may be one opened over another, and the
// frames of the open popups.
struct Below {
  Node screen;
  std::vector<Node> dialogs;
};

// Visits what is shown in the order it is drawn, and nothing inside what is hidden.
void lookBelow(const Node& node, Below& below) {
  std::vector<Node> children = node.children();
  std::ranges::stable_sort(children, {}, [](const Node& child) { return child.get("z").toDouble(); });
  for (const Node& child : children) {
    if (!child.active()) continue;
    if (child.name() == "dialog") {
      below.dialogs.push_back(child);
      continue;
    }
    if (child.get("bannerLeft").isValid()) below.screen = child;
    lookBelow(child, below);
  }
}

}  // namespace

void PopupNotifyManager::Show(int loop, const QString& text) {
  if (!gameHelper().EnablePayment || (scroll.running() && text == txt.text())) return;
  scroll.stop();
  stepsToLook = 0;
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
  if (--stepsToLook <= 0) {
    stepsToLook = kStepsPerLook;
    Below below;
    lookBelow(stage().sceneLayer(), below);
    dialogs = std::move(below.dialogs);
    if (below.screen) {
      for (const char* span : {"Left", "Width"})
        root.set(QByteArray("plaque") + span, below.screen.get(QByteArray("banner") + span));
    }
  }
  // An announcement may pass over the dimmed screen around a popup, never over the popup itself.
  root.set("covering", std::ranges::any_of(
                           dialogs, [this](const Node& dialog) { return dialog.active() && plaque.overlaps(dialog); }));
}

}  // namespace veska
