// The moderators' list of tournament players. The server has no command that fills it.
#pragma once

#include "engine/Component.h"

namespace veska {

class TournamentPlayers : public Component {
 public:
  static constexpr auto kScene = "social/chat/TournamentPlayers.qml";

  explicit TournamentPlayers(Node root) : Component(root) {
    Popup(root).onClose([root] { root.destroy(); });
    root.show();
  }
};

}  // namespace veska
