#include <QQuickItem>

#include "core/state/DataHelper.h"
#include "engine/Stage.h"
#include "support/ScreenTest.h"

namespace veska {
namespace {

using CardRoom = ScreenTest;

// The backs that fly in a deal are none of them.
int cardsIn(const QQuickItem* item) {
  int cards = item->metaObject()->indexOfProperty("showsFace") >= 0 && !item->property("flying").toBool() ? 1 : 0;
  for (const QQuickItem* child : item->childItems()) cards += cardsIn(child);
  return cards;
}

// A room is built and drawn without its cards, and has made those of its deck and hands a second later, before a
// deal can come. Others make theirs when they are shown: a pile, Bài cào's backs, Xì tố's pick panel.
TEST_F(CardRoom, MakesItsCardsOnceItHasOpened) {
  for (const auto& [scene, game, cards] : {std::tuple{GameScene::PhomScene, GAMEID::Phom, 52},
                                           {GameScene::TLMNScene, GAMEID::TLMN, 52},
                                           {GameScene::BaiCaoScence, GAMEID::BaiCao, 52},
                                           {GameScene::MBScene, GAMEID::MauBinh, 5 * 13},
                                           {GameScene::XTScene, GAMEID::XiTo, 5 * 5 * 2},
                                           {GameScene::LiengScene, GAMEID::Lieng, 6 * 3 * 2}}) {
    server.join({.id = 40, .isGame = true});
    gameHelper().currentGid = game;
    ChangeScene(scene);
    frame();
    ASSERT_EQ(stage().sceneName(), sceneName(scene));
    EXPECT_EQ(cardsIn(stage().sceneLayer().item()), 0) << qPrintable(stage().sceneName());
    advance(1);
    EXPECT_EQ(cardsIn(stage().sceneLayer().item()), cards) << qPrintable(stage().sceneName());
  }
}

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

// The own seat wears the border of its record and speaks in the colour of its record's VIP, as every other seat
// does, whatever the player's own state says; only Tiến lên keeps the player's border, and Tiến lên and Bài cào the
// player's VIP.
TEST_F(CardRoom, TheOwnSeatShowsWhatItsRecordSays) {
  DataHelper::AddBoderAvatar("7", "Icon/vip");
  DataHelper::AddBoderAvatar("9", "Icon/trophy");
  myInfo().MY_BOR_AVATAR = 9;
  myInfo().BorderAvatarName = "9";
  myInfo().MY_ID_VIP = 4;
  dataHelper().DicVipData[4].ColorChat = "40,50,60";
  dataHelper().DicVipData[5].ColorChat = "10,20,30";
  const QColor playersVip(40, 50, 60), recordsVip(10, 20, 30);
  // VIP 5, level 3, border 7; the stake tables' records carry a ready flag after the avatar.
  const QString queued = "1#me#Minh#5000000#m#2000000#3#7", staked = "1#me#Minh#5000000#m#0#2000000#3#7";
  for (const auto& [scene, game, record, border, speech] :
       {std::tuple{GameScene::TLMNScene, GAMEID::TLMN, queued, "Icon/trophy", playersVip},
        {GameScene::BaiCaoScence, GAMEID::BaiCao, queued, "Icon/vip", playersVip},
        {GameScene::XTScene, GAMEID::XiTo, staked, "Icon/vip", recordsVip},
        {GameScene::LiengScene, GAMEID::Lieng, staked, "Icon/vip", recordsVip},
        {GameScene::MBScene, GAMEID::MauBinh, staked, "Icon/vip", recordsVip}}) {
    server.join({.id = 40, .isGame = true});
    gameHelper().currentGid = game;
    open(scene);
    push(GamePacket("10").Put("rid", 7).Put("bm", Money{1000}).Put("ui", record));
    SCOPED_TRACE(stage().sceneName().toStdString());
    EXPECT_EQ(Picture(look("seat0/avatar/border")).sprite().name(), border);
    EXPECT_EQ(textOf("seat0/level"), "3");
    server.pushPublic(40, 1, "1#2#chào");
    frame();
    EXPECT_EQ(look("seat0/speech").get("color").value<QColor>(), speech);
  }
}

// Who holds a protective item outlives the room that asked; a reply that is no list keeps what the last one said, or
// this client would see plain hits where the others see the throw turned back.
TEST_F(CardRoom, OnlyAListReplacesTheProtectedPlayers) {
  for (const auto& [reply, binh, lan] : {std::tuple{"", 2, -1},
                                         {"<html>502 Bad Gateway</html>", 2, -1},
                                         {R"({"status": 0, "msg": "busy"})", 2, -1},
                                         {"[]", -1, -1},
                                         {R"([{"user_id": "lan", "item_id": "3"}, {"user_id": "x"}])", -1, 3}}) {
    dataHelper().DicThanBai.clear();
    dataHelper().DicThanBai["binh"] = 2;
    server.join({.id = 40, .isGame = true});
    gameHelper().currentGid = GAMEID::TLMN;
    open(GameScene::TLMNScene);
    http.reply("/userinfo/userAvoidItem", reply);
    frame();
    EXPECT_EQ(dataHelper().DicThanBai.value("binh", -1), binh) << reply;
    EXPECT_EQ(dataHelper().DicThanBai.value("lan", -1), lan) << reply;
  }
}

}  // namespace
}  // namespace veska
