/*
 * Readies the shared game state, signs the client in through the scripted server before a test
 * body runs, and follows scene changes and pushed packets with the frames they need.
 */
#include "support/ScreenTest.h"

#include "app/Client.h"

namespace veska {

ScreenTest::ScreenTest() {
  registerFeatures();
  startServices();
  preferences.setInteger("First", 1);
  gameHelper().IS_LOAD_LOGIN = true;
  gameHelper().EnablePayment = true;
  MyInfo& me = myInfo();
  me.ID = "me";
  me.TOKEN = "session-token";
  me.NAME = "Minh";
  me.FIRST_PAYMENT = 1;
  me.setCHIP(kChips);
  server.signIn();
}

void ScreenTest::open(GameScene scene) {
  ChangeScene(scene);
  frame();
  frame();
}

void ScreenTest::push(const GamePacket& packet) {
  server.push(packet);
  frame();
}

}  // namespace veska
