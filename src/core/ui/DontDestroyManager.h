// Sets up what outlives the scenes, and asks before the back key quits.
#pragma once

#include "engine/Stage.h"

namespace veska {

class DontDestroyManager : public Component {
 public:
  static DontDestroyManager& instance() { return persistent<DontDestroyManager>(); }

  explicit DontDestroyManager(Node root);

  void askToQuit(bool showCancel);
};

}  // namespace veska
