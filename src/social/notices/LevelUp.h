// Keeps the player's level and experience current, and pops up each gain over whatever screen is open.
#pragma once

#include "core/net/Messages.h"
#include "engine/Stage.h"

namespace veska {

class LevelUp : public Component {
 public:
  static constexpr auto kScene = "social/notices/LevelUp.qml";
  static LevelUp& instance() { return persistent<LevelUp>(); }

  explicit LevelUp(Node root);

 private:
  Task OnModeratorMessage(QString text);
  Task popUp();

  Node levelup = part("gain");
};

}  // namespace veska
