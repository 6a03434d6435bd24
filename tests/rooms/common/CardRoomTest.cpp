#include <QQuickItem>

#include "core/state/DataHelper.h"
#include "core/ui/ChatButton.h"
#include "engine/Stage.h"
#include "rooms/common/PopupChatManager.h"
#include "support/CardNames.h"
#include "support/ScreenTest.h"
#include "support/TableLayout.h"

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

// Every seat of a room taken by a long name and a large balance, the cards dealt and the betting or play under way.
class CardRoomFullTable : public ScreenTest {
 protected:
  static constexpr int kMe = 1;

  struct Room {
    const char* picture;
    GameScene scene;
    int game;
    int seats;
    // Seats everyone and plays on to the fullest table that a player can be speaking over.
    void (CardRoomFullTable::*play)(const Room&);
    // What the room shows that a player reads, and what nothing may cover, besides what every table has.
    QStringList read, besides;
  };

  void enter(const Room& room) {
    server.join({.id = kRoomId, .isGame = true});
    gameHelper().currentGid = room.game;
    open(room.scene);
    myInfo().CHAT_STATUS = 1;
    ChatButton::api().ShowChatButton();
  }
  // The stake tables' records carry a ready flag after the avatar, which the queued tables' lack.
  void seat(const Room& room, bool staked) {
    QStringList records;
    for (int id = 1; id <= room.seats; ++id) {
      records << QString("%1#u%1#Nguyễn Thị Phương Thảo %1#%2#a.png#0#%3%4#-1##")
                     .arg(id)
                     .arg(id == kMe ? 5'000'000 : 999'999'999'999)
                     .arg(staked ? "0#" : "")
                     .arg(id * 7);
    }
    push(GamePacket("10").Put("rid", 7).Put("bm", Money{1000}).Put("ui", records.join('$')));
  }
  QString everyone(QChar separator, int seats) const {
    QStringList ids;
    for (int id = 1; id <= seats; ++id) ids << QString::number(id);
    return ids.join(separator);
  }
  // The player's turn, with every hand dealt: the player's is every spade.
  void playTienLen(const Room& room) {
    enter(room);
    seat(room, false);
    push(GamePacket("8").Put("cl", joinInts(cardsOf("3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks As 2s"), '_')).Put("ua", kMe));
    advance(3);
    // A card lifted, which the player may take back: the hand's own area takes the tap.
    tapAt(look("card" + QString::number(cardOf("2s"))).worldPosition());
    ASSERT_TRUE(sees("unselect"));
  }
  void playBaCay(const Room& room) {
    enter(room);
    seat(room, false);
    ParamArray data;
    for (int id = 1; id <= room.seats; ++id) {
      data.Add(ParamObject()
                   .Put("sfsid", id)
                   .Put("card", QString("%1_%2_%3").arg(id * 3).arg(id * 3 + 1).arg(id * 3 + 2))
                   .Put("changed_chip", Money{1000})
                   .Put("final_chip", Money{999'999'999'999})
                   .Put("point", id));
    }
    push(GamePacket("8").Put("time_waiting", Money{5000}).Put("bet_money", Money{1000}).Put("data", data));
    advance(3);
  }
  // Every other player has raised in turn, up to the player; Xì tố's third card is dealt.
  void playStud(const Room& room) {
    enter(room);
    seat(room, true);
    const bool xiTo = room.scene == GameScene::XTScene;
    push(GamePacket("8")
             .Put("ul", everyone('#', room.seats))
             .Put("cl", joinInts(cardsOf(xiTo ? "As Ad" : "As Ad Ac"), ','))
             .Put("auid", 2));
    advance(3);
    if (xiTo) {
      for (int id = 1; id <= room.seats; ++id) push(GamePacket("111").Put("uid", id).Put("cid", id * 4));
      advance(1);
      QStringList third;
      for (int id = 1; id <= room.seats; ++id) third << QString::number(id * 4 + 1);
      push(GamePacket("115").Put("ul", everyone('#', room.seats)).Put("cl", third.join('#')).Put("auid", 2));
      advance(3);
    }
    for (int id = 2; id <= room.seats; ++id) {
      push(GamePacket("112")
               .Put("uid", id)
               .Put("i", 1)
               .Put("bm", Money{1000})
               .Put("ttb", Money{9000})
               .Put("auid", id == room.seats ? kMe : id + 1));
    }
    advance(0.5);
  }
  // The player arranges.
  void playMauBinh(const Room& room) {
    enter(room);
    seat(room, true);
    push(GamePacket("8").Put("cl", cardsOf("Ks Kc Kd 9s 9c Qs Qc 7d 7h 2s As Jd 4c")));
    waitFor("board");
  }
  // Everyone has discarded once, and it is the player's turn again.
  void playPhom(const Room& room) {
    enter(room);
    QStringList slots;
    for (int id = 1; id <= room.seats; ++id) {
      slots << QString("%1|u%1|Nguyễn Thị Phương Thảo %1|999999999999|a.png|false|0|||||false|0|%2|-1||")
                   .arg(id)
                   .arg(id * 7);
    }
    push(GamePacket("10").Put("TurnTime", Money{20'000}).Put("Slots", slots.join('$')));
    const auto hand = [](const QString& cards) { return QString("%1#####%1").arg(joinInts(cardsOf(cards), '_')); };
    push(GamePacket("StartGameOK")
             .Put("StartSlotId", kMe)
             .Put("DeckSize", 15)
             .Put("Combination", hand("As 2s 3s 7c 7d 7h Jc Js Kd 4h")));
    advance(2);
    const std::vector<std::pair<int, const char*>> discards{{kMe, "4h"}, {2, "2c"}, {3, "2d"}, {4, "2h"}};
    for (const auto& [player, card] : discards) {
      push(GamePacket("StartTurnOK").Put("StartTurnSlotId", player).Put("Round", 1));
      push(GamePacket("DiscardOK")
               .Put("DiscardSlotId", player)
               .Put("DiscardedCardId", cardOf(card))
               .Put("Combination", player == kMe ? hand("As 2s 3s 7c 7d 7h Jc Js Kd") : QString()));
    }
    push(GamePacket("StartTurnOK").Put("StartTurnSlotId", kMe).Put("Round", 2));
    advance(1);
  }

  static constexpr int kRoomId = 40;
  static inline const QStringList kTienLenBesides =
      numbered("card", kDeckSize) + QStringList{"level", "pile", "timer", "play", "pass", "unselect", "quickChoice"};
  static inline const QStringList kStudCards{"card0/body", "card1/body", "card2/body", "card3/body", "card4/body"},
      kStudButtons{"timer", "fold", "check", "call", "raise", "moreRaises"};
  static inline const std::vector<Room> kRooms{
      {"tienlen",
       GameScene::TLMNScene,
       GAMEID::TLMN,
       4,
       &CardRoomFullTable::playTienLen,
       {"cardsLeft"},
       kTienLenBesides},
      {"tienlen-counting",
       GameScene::TLMNScene,
       GAMEID::TLDL,
       4,
       &CardRoomFullTable::playTienLen,
       {"cardsLeft"},
       kTienLenBesides},
      {"bacay",
       GameScene::BaiCaoScence,
       GAMEID::BaiCao,
       6,
       &CardRoomFullTable::playBaCay,
       {"pot", "roundTime"},
       numbered("card", kDeckSize) + numbered("back", 3) + QStringList{"level", "start"}},
      {"xito",
       GameScene::XTScene,
       GAMEID::XiTo,
       5,
       &CardRoomFullTable::playStud,
       {"action", "pot", "turnNotice"},
       kStudCards + kStudButtons + QStringList{"level"}},
      {"lieng",
       GameScene::LiengScene,
       GAMEID::Lieng,
       6,
       &CardRoomFullTable::playStud,
       {"action", "pot", "turnNotice"},
       kStudCards + kStudButtons + QStringList{"level"}},
      {"maubinh",
       GameScene::MBScene,
       GAMEID::MauBinh,
       4,
       &CardRoomFullTable::playMauBinh,
       {},
       numbered("small", 13) + numbered("big", 13) +
           QStringList{"level", "hand", "sorting", "sorted", "type0", "type1", "type2", "arrangeTimer", "sortFinish"}},
      {"phom",
       GameScene::PhomScene,
       GAMEID::Phom,
       4,
       &CardRoomFullTable::playPhom,
       {"cardsLeft", "note"},
       numbered("card", kDeckSize) + QStringList{"level", "timer", "pile", "roundStarter", "draw", "discard"}}};
};

// Everyone at a full table says at once as much as a player may type, over cards, bets and buttons: each bubble
// lies in a place of its own, clear of every card, seat, button and other bubble, and shows all its words.
TEST_F(CardRoomFullTable, EveryoneSpeakingAtOnceStaysReadable) {
  ASSERT_EQ(kLongestSpeech.size(), PopupChatManager::kLongestText);
  for (const Room& room : kRooms) {
    SCOPED_TRACE(room.picture);
    (this->*room.play)(room);
    for (int id = 1; id <= room.seats; ++id)
      server.pushPublic(kRoomId, id, QString("%1#2#%2").arg(id).arg(kLongestSpeech));
    frame();
    ASSERT_EQ(lookAll("bubble").size(), room.seats);
    QStringList bubbles;
    for (const QString& seat : numbered("seat", room.seats)) bubbles << seat + "/bubble";
    expectReadable(kReadAtEveryTable + room.read + bubbles, kTableFixtures + room.besides);
    snapshot(QString("%1/everyone-speaking").arg(room.picture));
  }
}

}  // namespace
}  // namespace veska
