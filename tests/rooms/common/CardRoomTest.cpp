#include "support/ScreenTest.h"

namespace veska {
namespace {

using CardRoom = ScreenTest;

// Leaving puts the loading overlay up until the server answers; a connection lost meanwhile must still let the
// player reach the login. Phỏm is left before its seats are known, which shows the overlay too.
TEST_F(CardRoom, ALostConnectionLeadsToTheLoginEvenWhileLeaving) {
  const GamePacket seated = GamePacket("10").Put("bm", Money{1000}).Put("ui", "1#me#Minh#5000000#m#0#0#1#-1");
  for (const auto& [scene, game, seats] : {std::tuple{GameScene::BaiCaoScence, GAMEID::BaiCao, seated},
                                           {GameScene::XTScene, GAMEID::XiTo, seated},
                                           {GameScene::LiengScene, GAMEID::Lieng, seated},
                                           {GameScene::MBScene, GAMEID::MauBinh, seated},
                                           {GameScene::PhomScene, GAMEID::Phom, GamePacket("-1")}}) {
    server.join({.id = 40, .isGame = true});
    gameHelper().currentGid = game;
    open(scene);
    push(seats);
    tap("exit");
    deliver(Tag::GameController, ConnectionLost{});
    tap("alert/message/ok");
    waitForScene("LoginScene");
  }
}

// The answer to leaving names the game whose room list opens; one that names a game without tables is taken for the
// game the player is leaving, or the loading overlay would stay up over a table that is gone.
TEST_F(CardRoom, TheWayOutLeadsToTheRoomListOfTheGameBeingLeft) {
  for (const auto& reply :
       {GamePacket("5"), GamePacket("5").Put("gid", GAMEID::XiTo), GamePacket("5").Put("gid", 99)}) {
    server.join({.id = 40, .isGame = true});
    gameHelper().currentGid = GAMEID::XiTo;
    open(GameScene::XTScene);
    tap("exit");
    push(reply);
    waitForScene("WaitingRoom");
    EXPECT_EQ(gameHelper().currentGid, GAMEID::XiTo);
  }
}

// A level-up notice names the level reached; one that names none, or not as a number, leaves the seat's level be.
TEST_F(CardRoom, ALevelUpShowsOnlyALevelItNames) {
  server.join({.id = 40, .isGame = true});
  gameHelper().currentGid = GAMEID::XiTo;
  open(GameScene::XTScene);
  push(GamePacket("10").Put("bm", Money{1000}).Put("ui", "1#me#Minh#5000000#m#0#0#12#-1"));
  ASSERT_EQ(textOf("seat0/level"), "12");
  for (const auto& notice : {R"({"is_level_up":1})", R"({"is_level_up":1,"cur_level":null})",
                             R"({"is_level_up":1,"cur_level":"x"})", R"({"is_level_up":0,"cur_level":20})"}) {
    server.pushModerator(notice);
    frame();
    EXPECT_EQ(textOf("seat0/level"), "12") << notice;
  }
  server.pushModerator(R"({"is_level_up":1,"cur_level":13})");
  frame();
  EXPECT_EQ(textOf("seat0/level"), "13");
}

}  // namespace
}  // namespace veska
