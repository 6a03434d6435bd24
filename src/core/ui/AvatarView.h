// A handle to the kit's Avatar: a player's portrait in its border.
#pragma once

#include "engine/Widgets.h"

namespace veska {

class AvatarView : public Node {
 public:
  AvatarView(const Node& node) : Node(node), portrait(part("portrait")), border(part("border")) {}

  // The default portrait shows until the download arrives. Border "-1" is the default one.
  void showPlayer(const QString& avatarName, const QString& borderId = "-1") const;

  // The signed-in player, whose pictures MyInfo keeps.
  void showMe() const;

  Picture portrait;
  Picture border;
};

}  // namespace veska
