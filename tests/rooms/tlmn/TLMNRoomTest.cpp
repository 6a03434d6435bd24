#include <QQuickItem>
#include <QQuickWindow>

#include "core/net/Messages.h"
#include "core/net/SFS.h"
#include "core/state/DataHelper.h"
#include "core/ui/ChatButton.h"
#include "core/ui/SoundManager.h"
#include "support/CardNames.h"
#include "support/ScreenTest.h"
#include "support/TableLayout.h"

namespace veska {
namespace {

using testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

constexpr int kRoom = 40;
constexpr int kMe = 1, kLan = 2, kBinh = 3;

// The player sits in the server's third seat, with Lan after and Bình before.
class TienLenRoom : public ScreenTest {
 protected:
  TienLenRoom() {
    const auto user = [](int id, const char* uid, const char* clan, const char* ring) {
      return protocol::User{.id = id,
                            .variables = ParamObject().Put("uid", uid).Put("clan_id", clan).Put("ringid", ring)};
    };
    server.join(
        {.id = kRoom, .isGame = true, .users = {user(kLan, "lan", "", "r.png"), user(kBinh, "binh", "top", "")}});
    http.answer("/users/getusercclan", R"({"master_clan": {"$id": "top"}})");
    gameHelper().currentGid = GAMEID::TLMN;
    open(GameScene::TLMNScene);
  }

  void seatEveryone() {
    push(GamePacket("10")
             .Put("rid", 7)
             .Put("bm", Money{1000})
             .Put("ui",
                  "$3#binh#Bình#2000#b.png#0#4#-1##$1#me#Minh#5000000#http://faces.test/"
                  "me.png#0#1#-1##$2#lan#Lan#9000#a.png#0#2#-1##"));
  }
  void deal() {
    seatEveryone();
    push(GamePacket("8").Put("cl", joinInts(cardsOf("3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks As 2h"), '_')).Put("ua", kLan));
    advance(2);
  }
  static GamePacket play(int sender, const std::vector<int>& cards, int next) {
    return GamePacket("12").Put("cl", cards).Put("t", 0).Put("uid", sender).Put("ua", next);
  }
  void bomb(int from, int to, int kind) {
    push(GamePacket("bomb").Put("sfsid_nem", from).Put("sfsid_binem", to).Put("bomb_type", kind));
  }
};

class CardRoomStart : public ScreenTest {
 protected:
  // What the room of the scene sends as command on its first frames.
  std::vector<ScriptedServer::Request> askedOnStart(GameScene scene, const QString& command, bool leftFirst) {
    server.join({.id = kRoom, .isGame = true});
    ChangeScene(scene);
    frame();
    // An exit tapped at once: the server's answer comes before the room's first frame.
    if (leftFirst) {
      server.userLeaves(kRoom, server.ownUser.id);
      server.join({.id = 12, .isGame = true});
      SFS::Instance().ProcessEvents();
    }
    frame(), frame();
    return server.requestsOf(command);
  }
};

TEST_F(CardRoomStart, AsksTheTableForItsInformation) {
  EXPECT_THAT(askedOnStart(GameScene::TLMNScene, "10", false),
              ElementsAre(ScriptedServer::Request{GamePacket("10"), kRoom}));
  tap("openInvite");
  EXPECT_THAT(server.requestsOf("44"), ElementsAre(ScriptedServer::Request{GamePacket("44"), kRoom}));
}

// A list of players cut short ends in a record that lacks its last field: that is no player, and no face is asked for.
TEST_F(TienLenRoom, AnInvitablePlayerCutShortIsLeftOut) {
  tap("openInvite");
  http.requests.clear();
  push(GamePacket("44").Put("ul", "5#An#1000#a.png#3$6#Bình#2000#avat"));
  EXPECT_THAT(textsOf("inviteList/name"), ElementsAre("An"));
  EXPECT_THAT(http.requests, SizeIs(1));
}

// The waiting room, where a quick exit leads, knows no room information, and no invitations either.
TEST_F(CardRoomStart, AsksNothingOnceTheTableIsLeft) {
  EXPECT_THAT(askedOnStart(GameScene::TLMNScene, "10", true), IsEmpty());
  tap("openInvite");
  EXPECT_THAT(server.requestsOf("44"), IsEmpty());
}

// The reply that seats the player asks for the table's scene, and a later one moves them to a waiting room before the
// scene opens (a tap on another game, whose answer could not be read).
TEST_F(CardRoomStart, AsksNothingOfTheRoomThatFollowedTheTable) {
  server.join({.id = kRoom, .isGame = true});
  SFS::Instance().ProcessEvents();
  ChangeScene(GAMEID::TLMN);
  server.userLeaves(kRoom, server.ownUser.id);
  server.join({.id = 12, .isGame = true});
  SFS::Instance().ProcessEvents();
  frame(), frame(), frame();
  ASSERT_EQ(stage().sceneName(), "TLMNScene");
  EXPECT_THAT(server.requestsOf("10"), IsEmpty());
  tap("openInvite");
  EXPECT_THAT(server.requestsOf("44"), IsEmpty());
}

TEST_F(CardRoomStart, APhomRoomAsksNothingOnceTheTableIsLeft) {
  EXPECT_THAT(askedOnStart(GameScene::PhomScene, "GetGameRoomInfo", true), IsEmpty());
}

// The own exit during a game puts the loading overlay up until the waiting room answers; a connection lost meanwhile
// must still let the player reach the login.
TEST_F(TienLenRoom, ALostConnectionAfterTheOwnExitLeadsToTheLogin) {
  deal();
  push(GamePacket("110").Put("uid", kMe));
  deliver(Tag::GameController, ConnectionLost{});
  tap("alert/message/ok");
  waitForScene("LoginScene");
}

// The host's kick goes to the table, and nowhere once the player has left it.
TEST_F(TienLenRoom, AKickGoesToTheTableOnly) {
  myInfo().MY_ID_VIP = 5;
  seatEveryone();
  const auto kickLan = [this] {
    tap("seat1/info");
    advance(0.4);
    tap("kick");
    advance(0.4);
  };
  kickLan();
  const std::vector<ScriptedServer::Request> kicks = server.requestsOf("kubh");
  ASSERT_EQ(kicks.size(), 1U);
  EXPECT_EQ(kicks[0].roomId, kRoom);

  server.userLeaves(kRoom, server.ownUser.id);
  server.join({.id = 12, .isGame = true});
  SFS::Instance().ProcessEvents();
  advance(2);  // a seat's profile opens at most once in two seconds
  kickLan();
  EXPECT_EQ(server.requestsOf("kubh").size(), 1U);
}

// The server has let the player go during a game, but the answer to their exit was lost: the exit leads out at once.
TEST_F(TienLenRoom, AnExitAfterTheTableIsLeftGoesToTheRoomList) {
  deal();
  server.userLeaves(kRoom, server.ownUser.id);
  server.join({.id = 12, .isGame = true});
  SFS::Instance().ProcessEvents();
  tap("exit");
  EXPECT_THAT(server.requestsOf("5"), ElementsAre(ScriptedServer::Request{GamePacket("5").Put("gid", GAMEID::TLMN)}));
  EXPECT_THAT(server.requestsOf("110"), IsEmpty());
}

// The table's chat speaks at the table, and nowhere once the player has left it.
TEST_F(TienLenRoom, TheChatGoesToTheTableOnly) {
  seatEveryone();
  const auto sayHello = [this] {
    tap("openChat");
    tap(lookAll("emotionCell")[3]);
  };
  sayHello();
  ASSERT_EQ(server.texts.size(), 1U);
  EXPECT_EQ(server.texts[0].target, kRoom);

  server.userLeaves(kRoom, server.ownUser.id);
  server.join({.id = 12, .isGame = true});
  SFS::Instance().ProcessEvents();
  sayHello();
  EXPECT_EQ(server.texts.size(), 1U);
}

// The emotion button beside the input opens a second grid and closes it again; an emotion picked there is sent and
// closes only that grid, so the player can go on writing.
TEST_F(TienLenRoom, TheEmotionButtonTogglesASecondGridInsideTheChat) {
  seatEveryone();
  tap("openChat");
  EXPECT_FALSE(sees("moreEmotions"));
  tap("emotionButton");
  EXPECT_TRUE(sees("moreEmotions"));
  tap("emotionButton");
  EXPECT_FALSE(sees("moreEmotions"));
  EXPECT_THAT(server.texts, IsEmpty());

  tap("emotionButton");
  snapshot("tienlen/chatMoreEmotions");
  tap(lookAll("moreEmotionCell")[5]);
  ASSERT_EQ(server.texts.size(), 1U);
  EXPECT_EQ(server.texts[0].text, QString::number(server.ownUser.id) + "#0#5");
  EXPECT_EQ(server.texts[0].kind, protocol::TextKind::Public);
  EXPECT_EQ(server.texts[0].target, kRoom);
  EXPECT_FALSE(sees("moreEmotions"));
  EXPECT_TRUE(sees("tableChat/input") && sees("emotionCell"));
  tap("emotionButton");
  EXPECT_TRUE(sees("moreEmotions"));
}

// The chat clicks as it opens, closes and sends an emotion; its emotion button and its phrases do not, nor do the
// friend and kick buttons of a player's profile, where only the throws and the closing click.
TEST_F(TienLenRoom, OnlyTheControlsThatClickDo) {
  myInfo().MY_ID_VIP = 5;
  myInfo().CHAT_STATUS = 1;
  seatEveryone();
  const auto clicks = [this](const std::function<void()>& act) {
    const auto before = sounds.played.count(SoundManager::BUTTON_CLICK);
    act();
    return sounds.played.count(SoundManager::BUTTON_CLICK) - before;
  };
  EXPECT_EQ(clicks([this] { tap("openChat"); }), 1);
  EXPECT_EQ(clicks([this] { tap("emotionButton"); }), 0);
  EXPECT_EQ(clicks([this] { tap(lookAll("moreEmotionCell")[1]); }), 1);
  EXPECT_EQ(clicks([this] { tap("emotionCell"); }), 1);
  tap("openChat");
  tap("phraseTab");
  EXPECT_EQ(clicks([this] { tap(lookAll("phrase")[2]); }), 0);
  EXPECT_FALSE(sees("tableChat"));
  tap("openChat");
  EXPECT_EQ(clicks([this] { tap("tableChat/close"); }), 1);

  tap("seat1/info");
  advance(0.4);
  EXPECT_EQ(clicks([this] { tap("addFriend"); }), 0);
  EXPECT_EQ(clicks([this] { tap("kick"); }), 0);
  advance(2);
  tap("seat1/info");
  advance(0.4);
  EXPECT_EQ(clicks([this] { tap("playerInfo/close"); }), 1);
}

TEST_F(TienLenRoom, EarlyRepliesWaitForTheSeats) {
  push(GamePacket("6").Put("ui", "4#tu#Tư#100#t.png#0#1#-1##").Put("ps", 0));
  EXPECT_FALSE(sees("name"));
  seatEveryone();
  const QStringList names{"Minh", "Lan", "Tư", "Bình"};
  for (int seat = 0; seat < names.size(); ++seat) EXPECT_EQ(textOf(QString("seat%1/name").arg(seat)), names[seat]);
  EXPECT_EQ(http.last("/me.png").url, "http://faces.test/me.png");
  EXPECT_EQ(http.count("/files/assets/ring/r.png"), 1) << "a ring shows without a clan logo";
}

// A countdown or a deal that comes before the room information lets nothing that waits go ahead of it: the seats of
// newcomers are known only once the own seat is.
TEST_F(TienLenRoom, NothingBeforeTheSeatsOpensTheQueue) {
  for (const auto& opener : {GamePacket("CountDownAtStartGame").Put("SecondsUntilStartGame", 10),
                             GamePacket("8").Put("cl", joinInts(cardsOf("3s 4s 5s"), '_')).Put("ua", kLan)}) {
    server.join({.id = kRoom, .isGame = true});
    open(GameScene::TLMNScene);
    push(opener);
    push(GamePacket("6").Put("ui", "4#tu#Tư#100#t.png#0#1#-1##").Put("ps", 0));
    advance(1);
    EXPECT_FALSE(sees("name")) << qPrintable(opener.cmd);
    seatEveryone();
    EXPECT_EQ(textOf("seat2/name"), "Tư") << qPrintable(opener.cmd);
  }
}

TEST_F(TienLenRoom, ASeatAndItsPopupShowOnlyTheCurrentPlayer) {
  myInfo().CHAT_STATUS = 1;
  seatEveryone();
  http.reply("/files/assets/ring/r.png", pngFile());
  const auto ring = [this] { return Picture(look("seat1/weddingRing")).sprite().image(); };
  EXPECT_FALSE(ring().isNull());
  tap("seat1/info");
  advance(0.4);
  tap("addFriend");
  EXPECT_EQ(textOf("friendStatus"), "Đang Chờ Đồng Ý");
  tap("playerInfo/close");
  advance(0.4);

  push(GamePacket("110").Put("uid", kLan).Put("hn", "Bình"));
  push(GamePacket("6").Put("ui", "4#tu#Tư#100#t.png#0#1#-1##").Put("ps", 3));
  EXPECT_EQ(textOf("seat1/name"), "Tư");
  EXPECT_TRUE(ring().isNull()) << "Tư wears no ring";
  advance(2);
  tap("seat1/info");
  advance(0.4);
  EXPECT_EQ(textOf("friendStatus"), "Người lạ");
  EXPECT_TRUE(sees("addFriend"));
}

TEST_F(TienLenRoom, BadRepliesNeverBlockTheQueue) {
  deal();
  expectFault("another type");
  push(play(99, {-1, 52, 1000}, 98).Put("wsc", "2#x#1"));
  push(GamePacket("12").Put("cl", "3_4"));
  push(GamePacket("118").Put("uid", kLan).Put("ugr", 9));
  push(GamePacket("6").Put("ui", "4#tu#Tư#100#t.png#0#1#-1##").Put("ps", 7));
  push(GamePacket("13").Put("puid", "Lan"));
  push(GamePacket("unheard-of"));
  push(play(kLan, cardsOf("2d"), kMe));
  advance(1);
  EXPECT_TRUE(sees("seat0/timer"));
  EXPECT_FALSE(sees("rank"));
  EXPECT_THAT(sounds.played, Contains("Sounds/TienLen/HeoNe"));
  EXPECT_EQ(myInfo().CHIP(), kChips);
}

// Whatever a reply says, the cards of the own hand are the player's to play.
TEST_F(TienLenRoom, AnotherPlayerNeverPlaysTheOwnCards) {
  deal();
  const int own = cardsOf("3s").front(), theirs = cardsOf("2d").front();
  push(play(kLan, {own, theirs}, kMe));
  advance(1);
  EXPECT_EQ(look("card" + QString::number(own)).parent().name(), "hand");
  EXPECT_EQ(look("card" + QString::number(theirs)).parent().name(), "lastPlay");
  EXPECT_THAT(look("lastPlay").children(), SizeIs(1));
}

// A refused play is told in a toast; a second toast starts over and lives its whole second.
TEST_F(TienLenRoom, ARefusedPlayIsToldAndNotSent) {
  deal();
  tap("play");
  EXPECT_EQ(textOf("toast/text"), "Vui lòng chọn bài");
  advance(0.3);
  for (const int card : cardsOf("3s 4s")) tapAt(look("card" + QString::number(card)).worldPosition() + Point{-30, 0});
  tap("play");
  EXPECT_EQ(textOf("toast/text"), "Bài chọn không hợp lệ");
  advance(0.8);
  EXPECT_TRUE(sees("toast"));
  advance(0.3);
  EXPECT_FALSE(sees("toast"));
  EXPECT_THAT(server.requestsOf("12"), IsEmpty());
}

// A refusal rises from the middle of the table, where the last play's white cards lie: its letters stand clear of
// their ground, and the ground hides the cards below, for as long as it is there to be read.
TEST_F(TienLenRoom, ARefusalReadsClearlyOverTheCardsOnTheTable) {
  deal();
  push(play(kLan, cardsOf("3d 4d 5d 6d 7d"), kMe));
  advance(1);
  // Relative luminance, as contrast between text and its ground is measured.
  const auto luminance = [](QRgb pixel) {
    const auto linear = [](int channel) {
      const double value = channel / 255.0;
      return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
  };
  const auto contrast = [&] {
    const QImage picture = stage().window().grabWindow();
    QQuickItem* text = look("toast/text").item();
    const double ratio = picture.devicePixelRatio();
    const QRect letters =
        QTransform::fromScale(ratio, ratio).mapRect(text->mapRectToScene(text->boundingRect())).toRect();
    double brightestLetter = 0, brightestGround = 0;
    for (int x = letters.left(); x <= letters.right(); ++x) {
      for (int y = letters.top(); y <= letters.bottom(); ++y) {
        brightestLetter = std::max(brightestLetter, luminance(picture.pixel(x, y)));
      }
      // Below the letters, inside the frame, over the cards.
      brightestGround = std::max(brightestGround, luminance(picture.pixel(x, letters.bottom() + 10)));
    }
    return (brightestLetter + 0.05) / (brightestGround + 0.05);
  };
  tap("play");
  ASSERT_TRUE(look("toast").overlaps(look("lastPlay").children().front()));
  for (int step = 0; step <= 4; ++step) {
    SCOPED_TRACE(QString("%1 s into the refusal").arg(step * 0.2).toStdString());
    EXPECT_GE(contrast(), 4.5);
    if (step == 4) snapshot("tienlen/refusal");
    advance(0.2);
  }
  advance(0.2);
  EXPECT_FALSE(sees("toast"));
}

TEST_F(TienLenRoom, AResultShowsForTenSecondsAndDelaysTheCountdown) {
  deal();
  // The last card of the hand, which no neighbour covers, is left selected as the hand ends.
  tapAt(look("card" + QString::number(cardsOf("2h").front())).worldPosition());
  ASSERT_TRUE(sees("unselect"));
  push(GamePacket("15").Put(
      "grs", "1#1#4000##$3#4#-3000#17#" + joinInts(cardsOf("2s 3h 4h 5h 6h 7h 8h 9h Th Jh Qh Kh Ah"), '_') +
                 "$2#2#-1000##" + joinInts(cardsOf("4d 5d 6d 7d 8d 9d Td Jd Qd Kd"), '_') + "$99#3#5##$x"));
  EXPECT_FALSE(sees("unselect")) << "the hand's controls go at its end";
  advance(7.5);
  EXPECT_EQ(myInfo().CHIP(), kChips + 4000);
  EXPECT_EQ(textOf("seat3/chips"), "0");
  EXPECT_EQ(textOf("seat3/specialHand"), "CÓNG");
  EXPECT_FALSE(look("card1").get("dimmed").toBool());
  EXPECT_TRUE(look("card39").get("dimmed").toBool());
  // A seat's place, result and special hand leave every face at the table seen.
  expectNoAvatarCoveredBy({"rank", "result", "specialHand"});
  EXPECT_TRUE(sees("seat3/specialHand") && sees("seat3/rank") && sees("seat3/result"));
  snapshot("tienlen/frozen");

  push(GamePacket("CountDownAtStartGame").Put("SecondsUntilStartGame", 10));
  EXPECT_FALSE(sees("countdown"));
  advance(2.6);
  EXPECT_EQ(textOf("countdown"), "7");
  EXPECT_FALSE(sees("card1"));
}

// A game that the player wins before anyone else has played shows each opponent's thirteen cards: they lie on the
// felt, clear of every avatar, timer and button.
TEST_F(TienLenRoom, ThirteenCardsAtEverySeatStayOnTheFelt) {
  push(GamePacket("10")
           .Put("rid", 7)
           .Put("bm", Money{1000})
           .Put("ui",
                "4#tu#Tư#100#t.png#0#1#-1##$3#binh#Bình#2000#b.png#0#4#-1##$1#me#Minh#"
                "5000000#m.png#0#1#-1##$2#lan#Lan#9000#a.png#0#2#-1##"));
  const QStringList suits{"s", "c", "d", "h"};
  const auto suit = [&](int at) {
    QStringList names;
    for (const QChar face : QString("3456789TJQKA2")) names << face + suits[at];
    return cardsOf(names.join(' '));
  };
  push(GamePacket("8").Put("cl", joinInts(suit(0), '_')).Put("ua", kLan));
  advance(3);
  push(GamePacket("15").Put("grs", QString("1#1#3000##$2#2#-1000##%1$3#3#-1000##%2$4#4#-1000##%3")
                                       .arg(joinInts(suit(3), '_'), joinInts(suit(1), '_'), joinInts(suit(2), '_'))));
  advance(7.5);
  snapshot("tienlen/thirteenEach");
  QStringList cards;
  for (CardId card = 0; card < kDeckSize; ++card) cards << "card" + QString::number(card);
  expectNoAvatarCoveredBy(cards + QStringList{"rank", "result", "specialHand"});
  const Node ownHand = look("hand");
  for (const QString& name : cards) {
    const Node card = look(name);
    if (card.parent() != ownHand) EXPECT_TRUE(liesOnFelt(card, look("felt"))) << qPrintable(name);
    for (const char* control : {"exit", "openInvite", "openRules", "openChat", "timer", "countdown"}) {
      for (const Node& seen : lookAll(control)) EXPECT_FALSE(card.overlaps(seen)) << qPrintable(name) << ' ' << control;
    }
  }
}

// Every seat taken by a player whose name is too long for its plate, at both games of the room.
class TienLenFullTable : public TienLenRoom {
 protected:
  static constexpr int kTu = 4;

  void sitEveryone(int game) {
    gameHelper().currentGid = game;
    server.join({.id = kRoom, .isGame = true});
    open(GameScene::TLMNScene);
    myInfo().CHAT_STATUS = 1;
    ChatButton::api().ShowChatButton();
    push(GamePacket("10")
             .Put("rid", 7)
             .Put("bm", Money{1000})
             .Put("ui", QString("4#tu#%1#100000#t.png#0#31#-1##$3#binh#"
                                "%2#2000000#b.png#0#4#-1##$1#me#%3#"
                                "5000000#m.png#0#1#-1##$2#lan#%4#"
                                "999999999999#a.png#0#2#-1##")
                            .arg(kLongNames[0], kLongNames[1], kLongNames[2], kLongNames[3])));
    for (int at = 0; at < 4; ++at) nameAt[at] = look(QString("seat%1/name").arg(at)).worldPosition();
  }
  // Each seat's thirteen cards, a suit to a seat: spades for the player, then clubs, diamonds and hearts.
  static std::vector<int> suit(int at) {
    QStringList names;
    for (const QChar face : QString("3456789TJQKA2")) names << QString(face) + QString("scdh")[at];
    return cardsOf(names.join(' '));
  }
  void deal() {
    push(GamePacket("8").Put("cl", joinInts(suit(0), '_')).Put("ua", kLan));
    advance(3);
  }
  // A long name elides on its plate, which stays where a short one has it.
  void expectNamesElidedInPlace() {
    for (int at = 0; at < 4; ++at) {
      const Node name = look(QString("seat%1/name").arg(at));
      EXPECT_TRUE(name.get("truncated").toBool()) << at;
      EXPECT_EQ(name.worldPosition(), nameAt[at]) << at;
    }
  }
  void expectReadable(const QStringList& read, const QStringList& besides) {
    SceneTest::expectReadable(kReadAtEveryTable + read, kTableFixtures + besides + numbered("card", kDeckSize));
  }

  static inline const QStringList kLongNames{"Trần Thị Thu Phương Hoàng", "Nguyễn Văn Bình Minh Quang",
                                             "Lê Hoàng Minh Khôi Nguyên", "Phạm Ngọc Lan Anh Thư"};
  static constexpr std::array kGames{GAMEID::TLMN, GAMEID::TLDL};
  std::array<Point, 4> nameAt;
};

// Through the turns and a chop, whose gain and loss rise at the two seats, nothing that a player reads lies over a
// card, a count of cards, a timer or a button.
TEST_F(TienLenFullTable, PlayStaysReadable) {
  for (const int game : kGames) {
    SCOPED_TRACE(game);
    sitEveryone(game);
    deal();
    const QStringList read{"cardsLeft", "specialHand", "chop", "fourPairWait"},
        besides{"pile", "timer", "play", "pass", "unselect", "quickChoice"};
    expectReadable(read, besides);
    push(play(kLan, cardsOf("2d"), kBinh));
    advance(1);
    push(play(kBinh, cardsOf("3c 3h 4c 4h 5c 5h"), kTu).Put("wsc", "3#2000#2#-2000"));
    for (int step = 0; step < 16; ++step) {
      SCOPED_TRACE(QString("%1 s after the chop").arg(step * 0.5).toStdString());
      expectReadable(read, besides);
      if (step == 2 && game == GAMEID::TLMN) snapshot("tienlen/chop-readable");
      advance(0.5);
    }
    EXPECT_TRUE(sees("seat3/moneyChange"));
    expectNamesElidedInPlace();
  }
}

// At the end of a game every hand is shown whole; the places, results, special hands, gains and losses, the
// experience gained and the next game's countdown all stay clear of one another, of the cards and of the seats.
TEST_F(TienLenFullTable, AResultWithEveryHandShownStaysReadable) {
  for (const int game : kGames) {
    SCOPED_TRACE(game);
    sitEveryone(game);
    deal();
    push(GamePacket("15").Put("grs", QString("1#1#3000##$2#2#-1000##%1$3#3#-1000#17#%2$4#4#-1000#4#%3")
                                         .arg(joinInts(suit(1), '_'), joinInts(suit(2), '_'), joinInts(suit(3), '_'))));
    server.pushModerator(R"({"cur_level": 7, "exp": 2110, "min_exp": 2100, "max_exp": 2800, "receive_exp": 10})");
    push(GamePacket("CountDownAtStartGame").Put("SecondsUntilStartGame", 15));
    ASSERT_TRUE(sees("levelUp/plaque"));
    const QStringList read{"rank", "specialHand", "countdown", "start", "status"};
    for (int step = 0; step < 20; ++step) {
      SCOPED_TRACE(QString("%1 s into the result").arg(step * 0.5).toStdString());
      expectReadable(read, {"pile", "timer"});
      if (step == 1) snapshot(game == GAMEID::TLMN ? "tienlen/result-readable" : "tienlen/counting-result-readable");
      advance(0.5);
    }
    expectNamesElidedInPlace();
    advance(1);
    ASSERT_TRUE(sees("countdown") && sees("start"));
    expectReadable(read, {});
    snapshot(game == GAMEID::TLMN ? "tienlen/countdown-readable" : "tienlen/counting-countdown-readable");
  }
}

// A hand won on the deal can end the game while the cards still fly.
TEST_F(TienLenRoom, AGameThatEndsDuringTheDealShowsItsResultAlone) {
  seatEveryone();
  const std::vector<int> hand = cardsOf("3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks As 2h");
  push(GamePacket("8").Put("cl", joinInts(hand, '_')).Put("ua", kLan));
  advance(0.1);
  push(GamePacket("15")
           .Put("grs", "1#2#-1000##$2#1#3000##" + joinInts(cardsOf("2s 2c 2d 3h"), '_') + "$3#3#-2000##")
           .Put("wp", "2#7"));
  push(GamePacket("6").Put("ui", "4#tu#Tư#100#t.png#0#1#-1##").Put("ps", 0));
  advance(2);
  for (const int card : hand) EXPECT_TRUE(sees("card" + QString::number(card))) << card;
  EXPECT_FALSE(sees("seat1/pile") || sees("seat3/pile")) << "no card back lands after the result";
  EXPECT_TRUE(sees("seat1/specialHand"));
  EXPECT_FALSE(sees("seat2/name")) << "a newcomer waits for the reset";
  advance(9);
  EXPECT_EQ(textOf("seat2/name"), "Tư");
}

TEST_F(TienLenRoom, ANewDealCancelsThePendingReset) {
  deal();
  push(GamePacket("15").Put("grs", "2#1#100##"));
  advance(3);
  deal();
  advance(10);
  EXPECT_TRUE(sees("card40"));
}

// The backs that fly in a deal are made while the table waits, and land to serve the next deal, cut short or not.
TEST_F(TienLenRoom, EveryDealFliesTheSameCardBacks) {
  const auto backs = [this](bool inTheAir) {
    return std::ranges::count_if(look("deck").children(), [inTheAir](const Node& child) {
      return child.get("flying").toBool() && child.active() == inTheAir;
    });
  };
  advance(3);
  const auto made = backs(false);
  EXPECT_GT(made, 0);

  seatEveryone();
  push(GamePacket("8").Put("cl", joinInts(cardsOf("3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks As 2h"), '_')).Put("ua", kLan));
  advance(0.2);
  EXPECT_GT(backs(true), 0);
  push(GamePacket("15").Put("grs", "2#1#100##"));
  advance(1);
  EXPECT_EQ(backs(true), 0);
  advance(10);
  deal();
  EXPECT_EQ(backs(true), 0);
  EXPECT_EQ(backs(false), made);
  EXPECT_TRUE(sees("seat1/pile") && sees("card40"));
}

TEST_F(TienLenRoom, NobodySpeaksFromAnotherSeat) {
  seatEveryone();
  server.pushPublic(kRoom, kBinh, "2#2#giả mạo");
  server.pushPublic(kRoom, kBinh, "3#0#999");
  server.pushPublic(kRoom, kLan, "2#2#<b>chào#bị cắt");
  frame();
  EXPECT_THAT(textsOf("speech"), ElementsAre("<b>chào"));
  EXPECT_FALSE(sees("emotion"));
}

// The hand lies beside the player's seat, so what the player says must be drawn over the cards, not under them.
TEST_F(TienLenRoom, ThePlayersOwnWordsShowOverTheHand) {
  deal();
  server.pushPublic(kRoom, kMe, "1#2#Chào người mới!");
  frame();
  QQuickItem* bubble = look("seat0/bubble").item();
  const QImage picture = stage().window().grabWindow();
  const QPoint inside = bubble->mapToScene(QPointF(bubble->width() / 2, 6)).toPoint() * picture.devicePixelRatio();
  EXPECT_LT(qGray(picture.pixel(inside)), 96) << "a card covers the bubble";
}

// What an opponent says leaves every count of cards and every face in sight.
TEST_F(TienLenRoom, WordsAtTheTableCoverNoCardCountAndNoFace) {
  deal();
  for (const int speaker : {kLan, kBinh}) {
    server.pushPublic(kRoom, speaker,
                      QString::number(speaker) + "#2#Chào cả bàn, ván này ai về nhất thì khao cả bàn nhé!");
  }
  frame();
  const std::vector<Node> bubbles = lookAll("bubble");
  ASSERT_THAT(bubbles, SizeIs(2));
  for (const Node& bubble : bubbles) {
    for (const char* mark : {"pile", "avatar"}) {
      for (const Node& node : lookAll(mark)) EXPECT_FALSE(bubble.overlaps(node)) << mark;
    }
  }
  snapshot("tienlen/speech-opponents");
}

TEST_F(TienLenRoom, EachThrowInFlightReportsItself) {
  seatEveryone();
  for (const auto& [seat, item] : {std::pair{"seat3/info", "throw0"}, {"seat1/info", "throw2"}}) {
    tap(seat);
    advance(0.35);
    tap(item);
    advance(0.35);
  }
  advance(1);
  const auto report = [](int from, int to, int kind) {
    return ScriptedServer::Request{
        GamePacket("bomb").Put("sfsid_nem", from).Put("sfsid_binem", to).Put("bomb_type", kind)};
  };
  EXPECT_THAT(server.requestsOf("bomb"), ElementsAre(report(kBinh, kMe, 6), report(kMe, kLan, 2)));
}

// The popup of a player who has left may still be open when someone else sits down there: its items hit nobody.
TEST_F(TienLenRoom, AnItemPickedForAPlayerWhoLeftIsNotThrown) {
  seatEveryone();
  tap("seat1/info");
  advance(0.4);
  push(GamePacket("110").Put("uid", kLan).Put("hn", "Bình"));
  push(GamePacket("6").Put("ui", "4#tu#Tư#100#t.png#0#1#-1##").Put("ps", 3));
  tap("throw2");
  advance(2);
  EXPECT_FALSE(sees("thrownItem"));
  EXPECT_THAT(server.requestsOf("bomb"), IsEmpty());
}

// A seat list that lacks the player leaves the own seat empty; a throw still goes out in the player's name.
TEST_F(TienLenRoom, AThrowGoesOutInThePlayersName) {
  push(GamePacket("10")
           .Put("rid", 7)
           .Put("bm", Money{1000})
           .Put("ui", "$3#binh#Bình#2000#b.png#0#4#-1##$$2#lan#Lan#9000#a.png#0#2#-1##"));
  int lan = 1;
  while (lan < 4 && !(sees(QString("seat%1/name").arg(lan)) && textOf(QString("seat%1/name").arg(lan)) == "Lan")) ++lan;
  ASSERT_LT(lan, 4) << "Lan is seated";
  tap(QString("seat%1/info").arg(lan));
  advance(0.35);
  tap("throw2");
  advance(2);
  EXPECT_THAT(server.requestsOf("bomb"),
              ElementsAre(ScriptedServer::Request{
                  GamePacket("bomb").Put("sfsid_nem", kMe).Put("sfsid_binem", kLan).Put("bomb_type", 2)}));
}

TEST_F(TienLenRoom, OnlyThrowsBetweenSeatedPlayersAreReplayed) {
  seatEveryone();
  bomb(99, kMe, 1);
  bomb(kLan, 99, 1);
  bomb(kLan, kMe, 7);
  bomb(kMe, kLan, 1);
  EXPECT_FALSE(sees("thrownItem"));

  bomb(kLan, kBinh, 3);
  advance(0.4);
  EXPECT_TRUE(sees("seat3/info") && sees("cannon")) << "the master clan turns it back";
  advance(3);
  EXPECT_THAT(sounds.played, Contains("Sounds/Common/CoiTau"));
  EXPECT_THAT(server.requestsOf("bomb"), IsEmpty());
}

}  // namespace
}  // namespace veska
