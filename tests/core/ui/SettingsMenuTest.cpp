#include "support/ScreenTest.h"

namespace veska {
namespace {

constexpr auto kClick = "Sounds/Common/Click";

class SettingsMenu : public ScreenTest {
 protected:
  qsizetype clicksOf(std::initializer_list<const char*> paths) {
    sounds.played.clear();
    for (const char* path : paths) tap(path);
    return sounds.played.count(kClick);
  }
};

// Home's and the room list's menu clicks for each switch, as for its close button; the hotline and
// the fan page leave for another program without a sound.
TEST_F(SettingsMenu, SwitchesClickAtHomeButNotAtATable) {
  for (const GameScene scene : {GameScene::HomeSceneV2, GameScene::WaitingRoom}) {
    open(scene);
    tap("openSettings");
    EXPECT_EQ(clicksOf({"sound", "music", "refuseInvitations"}), 3);
    EXPECT_EQ(clicksOf({"hotline", "fanPage"}), 0);
    EXPECT_EQ(clicksOf({"settings/menu/close"}), 1);
  }

  server.join({.id = 40, .isGame = true});
  gameHelper().currentGid = GAMEID::TLMN;
  open(GameScene::TLMNScene);
  EXPECT_EQ(clicksOf({"settings/open"}), 1);
  EXPECT_EQ(clicksOf({"sound", "music", "refuseInvitations"}), 0);
}

}  // namespace
}  // namespace veska
