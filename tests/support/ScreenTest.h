// A test of one screen: the real scene with every feature registered, a scripted game server and
// scripted web replies. The player is signed in already.
#pragma once

#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "core/ui/Scenes.h"
#include "support/FakeAudio.h"
#include "support/FakePlatform.h"
#include "support/SceneTest.h"
#include "support/ScriptedServer.h"

namespace veska {

class ScreenTest : protected FakePlatform, public SceneTest {
 protected:
  static constexpr Money kChips = 5'000'000;

  ScreenTest();

  void open(GameScene scene);
  // For a popup that needs no screen under it.
  template <class T, class... Args>
  T& open(Args&&... args) {
    return spawn<T>(stage().sceneLayer(), std::forward<Args>(args)...);
  }
  // A packet from the room that was joined last, and the frame that delivers it.
  void push(const GamePacket& packet);
  const GamePacket& lastSent() const { return server.lastRequest().packet; }

  FakeAudio& sounds = FakeAudio::install();
  ScriptedServer server;
};

}  // namespace veska
