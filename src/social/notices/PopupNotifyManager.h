// The broadcast banner: one announcement at a time, scrolling along the top edge of every screen, and
// showing through the span of that edge that the screen below keeps free.
#pragma once

#include "engine/Stage.h"

namespace veska {

class PopupNotifyManager : public Component {
 public:
  static constexpr auto kScene = "social/notices/Banner.qml";
  static PopupNotifyManager& Instance() { return persistent<PopupNotifyManager>(); }

  explicit PopupNotifyManager(Node root) : Component(root) {}

  // Replaces the running text, unless it is the same one. A negative `loop` scrolls until replaced.
  void Show(int loop, const QString& text);

 private:
  // Follows the scene below, which may change while the text runs.
  void hangOverScene();

  Node plaque = part("plaque");
  // The frames of the popups open when the scene was last looked through, and the steps until the next look.
  std::vector<Node> dialogs;
  int stepsToLook = 0;
  Label txt = part("text");
  Tween scroll;
};

}  // namespace veska
