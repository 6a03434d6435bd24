/*
 * Plays hands of Xì tố and Liêng against a scripted server and checks what the player sees, hears
 * and sends. A test enters a room, which pushes the room information, then pushes the packets of a
 * deal, of bets and of a result, and moves the clock with advance so that animations and waiting
 * replies can run. Many packets are pushed on purpose while a deal or a result is still on show,
 * as the order of their effects is what counts. The second fixture fills every seat with long
 * names and large sums to check the layout.
 */
#include <QQuickItem>

#include "core/ui/ChatButton.h"
#include "support/CardNames.h"
#include "support/ScreenTest.h"
#include "support/TableLayout.h"

namespace veska {
namespace {

using testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

// Ids as the packets carry them, not places on the screen: the player is seat0 and Lan seat1,
// while Bình is seat3 at Xì tố and seat4 at Liêng.
constexpr int kMe = 1, kLan = 2, kBinh = 3;

// The packets carry cards as numbers, and the separator depends on the packet: commas in a deal to
// the player, '#' between the cards of several players, '$' within one hand of a result.
QString listOf(const QString& names, QChar separator) { return joinInts(cardsOf(names), separator); }

// The player sits in the server's fourth seat, with Lan in the next and Bình in the second.
class StudRoom : public ScreenTest {
 protected:
  // Sets the game's id before the scene opens, and ends with the three players seated but no hand
  // begun.
  void enter(GameScene scene) {
    server.join({.id = 40, .isGame = true});
    gameHelper().currentGid = scene == GameScene::XTScene ? GAMEID::XiTo : GAMEID::Lieng;
    open(scene);
    // If this arrival were kept, Sớm would sit in seat2 and turn up in the checks of the names.
    push(arrival(9, "Sớm", 0));
    // Each '$' moves on by one seat and an empty record is a free one, so Bình has index 1, the
    // player 3 and Lan 4. On the screen seats count from the player: Lan is 4 - 3 = 1, and Bình is
    // 1 - 3 + 5 = 3 at the five seats of Xì tố, or 1 - 3 + 6 = 4 at the six of Liêng.
    push(GamePacket("10")
             .Put("rid", 7)
             .Put("bm", Money{1000})
             .Put("ui",
                  "$3#binh#Bình#3000#b.png#0#0#4#-1##$$1#me#Minh#5000000#m.png#0#0#1#-1##$2#lan#Lan#9000#a.png#0#0#2#-"
                  "1##"));
  }
  // Two cards suit Xì tố, and a test of Liêng passes three. The player's id in "auid" gives the
  // player the first turn.
  void start(const QString& cards = "As Kd") {
    push(GamePacket("8").Put("ul", "3#1#2").Put("cl", listOf(cards, ',')).Put("auid", kMe));
  }
  // Waits for the deal to finish and then shows As as the player's open card. Lan and Bình have
  // not chosen yet, so a test can still send a choice for them.
  void dealXiTo() {
    enter(GameScene::XTScene);
    start();
    advance(2);
    push(GamePacket("111").Put("uid", kMe).Put("cid", cardOf("As")));
  }
  // One card to each player listed, in the order of `cards`.
  void dealOne(const QString& cards, int first, const QString& players = "3#1#2") {
    push(GamePacket("115").Put("ul", players).Put("cl", listOf(cards, '#')).Put("auid", first));
  }
  // The code alone does not decide the wording of a move: the player's opening code 1 is shown as
  // "Tố", while Lan's code 1 for the same 1000 after it reads "Theo".
  void bet(int who, int code, Money amount, int next) {
    push(GamePacket("112").Put("uid", who).Put("i", code).Put("bm", amount).Put("ttb", Money{9000}).Put("auid", next));
  }
  // Ends the hand without showing cards. "grs" has three parts in the same order of players: ids,
  // changes and final balances, so the player gains 2000 and ends with 5002000, and Lan loses 1000
  // and ends with 8000.
  void walkover() { push(GamePacket("15").Put("ul", "1").Put("grs", "1$2#2000$-1000#5002000$8000")); }
  // The seat is the server's, not the screen's: 4 is the one Lan holds, shown as seat1.
  static GamePacket arrival(int id, const QString& name, int seat) {
    return GamePacket("6").Put("ui", QString("%1#u%1#%2#7000#t.png#0#1#-1##").arg(id).arg(name)).Put("ps", seat);
  }

  // Gives -1 while the card shows its back, so a test can tell a hidden card from a wrong one.
  CardId faceAt(const QString& place) const {
    return sees(place + "/back") ? -1 : look(place + "/face").get("cardId").toInt();
  }
  // Lists the buttons that are both visible and enabled, in the fixed order below and not by their
  // place on the screen. Fold is not among them, so tests look for it separately.
  QStringList offered() const {
    QStringList names;
    for (const char* name : {"check", "call", "raise", "moreRaises"}) {
      if (sees(name) && look(name).get("enabled").toBool()) names << name;
    }
    return names;
  }
};

TEST_F(StudRoom, RepliesThatComeDuringADealAreNotUndoneByIt) {
  enter(GameScene::XTScene);
  EXPECT_THAT(textsOf("name"), ElementsAre("Minh", "Lan", "Bình"))
      << "an arrival before the room information is dropped";
  start();
  // The clock has not moved since the start, so this reply and the three after it come while the
  // cards are still being dealt.
  push(GamePacket("111").Put("uid", kLan).Put("cid", cardOf("9h")));
  push(GamePacket("111").Put("uid", kMe).Put("cid", cardOf("As")));
  dealOne("2s 3s 4s", kBinh);
  bet(kBinh, 1, 1000, kMe);
  advance(3);
  EXPECT_EQ(faceAt("seat1/card1"), cardOf("9h"));
  // The chosen card lies second and the hidden one first, so choosing As, which was dealt first,
  // puts Kd at card0.
  EXPECT_EQ(faceAt("seat0/card1"), cardOf("As"));
  EXPECT_EQ(faceAt("seat0/card0"), cardOf("Kd"));
  EXPECT_EQ(faceAt("seat3/card2"), cardOf("2s"));
  // With Bình's 1000 to answer, the player can no longer check, and a further raise is found only
  // in the menu of raises.
  EXPECT_THAT(offered(), ElementsAre("call", "moreRaises"));
  EXPECT_THAT(lookAll("timer"), SizeIs(1));
}

TEST_F(StudRoom, TheButtonsFollowTheBettingRound) {
  dealXiTo();
  dealOne("2s 3s 4s", kMe);
  advance(1.1);
  // Nobody has bet in this round yet, so there is nothing to call.
  EXPECT_THAT(offered(), ElementsAre("check", "raise", "moreRaises"));
  tap("moreRaises");
  advance(0.2);
  // This raise is still disabled in the first round; in the second one below it can be tapped.
  EXPECT_FALSE(look("raisePart4").get("enabled").toBool());
  tap("moreRaises");
  advance(0.2);
  EXPECT_FALSE(sees("raises")) << "the opener closes the raises again";
  tap("raise");
  // The tap alone takes the buttons away; no reply has come yet.
  EXPECT_FALSE(sees("fold"));
  bet(kMe, 1, 1000, kLan);
  bet(kLan, 1, 1000, kBinh);
  bet(kBinh, 2, 2000, kMe);
  // The texts come in the order of the seats: the player, Lan, Bình.
  EXPECT_THAT(textsOf("action/text"), ElementsAre("Tố", "Theo", "Tố x2"));
  expectNoAvatarCoveredBy({"action"});
  EXPECT_TRUE(sounds.played.back().contains("AllMoney"));
  // Having raised once in this round, the player may only match the doubled bet.
  EXPECT_THAT(offered(), ElementsAre("call"));

  dealOne("5s 6s 7s", kLan);
  // Lan checks and passes the turn on. The player is then offered a raise but no check.
  push(GamePacket("113").Put("uid", kLan).Put("auid", kMe));
  advance(1.1);
  EXPECT_THAT(offered(), ElementsAre("raise", "moreRaises"));
  tap("moreRaises");
  advance(0.2);
  tap("raisePart4");
  EXPECT_EQ(lastSent(), GamePacket("112").Put("i", 3));
  // No reply to the raise is pushed, so the player's time runs out: the countdown is heard five
  // times and the timer disappears.
  advance(11);
  EXPECT_EQ(sounds.played.count("Sounds/Common/CountDown"), 5);
  EXPECT_FALSE(sees("timer"));
}

TEST_F(StudRoom, ANewHandCutsTheResultShortAndIsNotWipedByIt) {
  dealXiTo();
  walkover();
  // Everything pushed from here to the countdown must wait for the end of the result: Bình and Lan
  // are removed, 77 belongs to nobody, and Tư is given the seat that Lan still holds.
  push(GamePacket("46").Put("ul", std::vector{kBinh}));
  push(GamePacket("46").Put("ul", std::vector{kLan, 77}));
  push(arrival(4, "Tư", 4));
  push(GamePacket("CountDownAtStartGame").Put("SecondsUntilStartGame", 9));
  advance(2);
  EXPECT_THAT(textsOf("name"), ElementsAre("Minh", "Lan", "Bình"));
  EXPECT_FALSE(sees("countdown"));

  // The new hand ends the result at once, so the waiting changes of seats take effect first and Tư
  // is there to be dealt to.
  push(GamePacket("8").Put("ul", "1#4").Put("cl", listOf("2h 3h", ',')));
  advance(6);
  EXPECT_THAT(textsOf("name"), ElementsAre("Minh", "Tư"));
  // Two players with two cards each.
  EXPECT_THAT(lookAll("back"), SizeIs(4));
  EXPECT_TRUE(sees("pick") && sees("pot"));
  // The balance of the result, 5002000, is stored even though its show was cut short; the new
  // hand's stake of 1000 is then taken from it.
  EXPECT_EQ(myInfo().CHIP(), 5'001'000);
}

// A room information that comes while a result is on show leaves its end as it would be: the cards go, the kicked and
// those who left give up their seats, and the countdown to the next hand shows only then.
TEST_F(StudRoom, RoomInformationDuringAResultLetsItEndAsEver) {
  for (const auto& [scene, cards] : {std::pair{GameScene::XTScene, "As Kd"}, {GameScene::LiengScene, "As Kd 2c"}}) {
    SCOPED_TRACE(static_cast<int>(scene));
    enter(scene);
    start(cards);
    advance(3);
    walkover();
    // The balances here already include the result, 5002000 and 8000, and so agree with those of
    // the walkover.
    push(GamePacket("10")
             .Put("rid", 7)
             .Put("bm", Money{1000})
             .Put("ui",
                  "$3#binh#Bình#3000#b.png#0#0#4#-1##$$1#me#Minh#5002000#m.png#0#0#1#-1##$2#lan#Lan#8000#a.png#0#0#"
                  "2#-1##"));
    push(GamePacket("46").Put("ul", std::vector{kBinh}));
    push(GamePacket("110").Put("uid", kLan).Put("hn", "Minh"));
    push(GamePacket("CountDownAtStartGame").Put("SecondsUntilStartGame", 20));
    advance(1);
    // One second after the result Bình and Lan are still seated, although one has been kicked and
    // the other has left.
    EXPECT_THAT(textsOf("name"), ElementsAre("Minh", "Lan", "Bình")) << "the result is still on show";
    EXPECT_FALSE(sees("countdown"));
    advance(5);
    EXPECT_THAT(textsOf("name"), ElementsAre("Minh"));
    EXPECT_FALSE(sees("face") || sees("back"));
  }
}

TEST_F(StudRoom, ALeaverHandsOnTheTurnAndLeavesNothingToTheNextOccupant) {
  dealXiTo();
  dealOne("2s 3s 4s", kLan);
  // Lan leaves while the third cards are still on their way, and her fold hands the turn to the
  // player. Tư then takes the same seat, where her 4s must not land.
  push(GamePacket("110").Put("uid", kLan).Put("hn", "Bình"));
  push(GamePacket("114").Put("uid", kLan).Put("auid", kMe));
  push(arrival(4, "Tư", 4));
  advance(1.1);
  EXPECT_EQ(faceAt("seat1/card2"), -1);
  EXPECT_THAT(offered(), Contains("raise"));
  // The result still names Lan with a balance of 8000. It must not be written to Tư, who keeps the
  // 7000 brought along.
  walkover();
  push(GamePacket("46").Put("ul", std::vector{kLan, kMe}));
  advance(5.1);
  EXPECT_EQ(textOf("seat1/chips"), "7.000");
  EXPECT_TRUE(seesText("Bạn không đủ tiền tham gia ván chơi."));
  tap("alert/ok");
  // After the alert is confirmed the client asks to leave the room with "5", the same request as
  // the exit button sends between hands.
  EXPECT_EQ(lastSent().cmd, "5");
}

TEST_F(StudRoom, BadRepliesNeverBlockTheQueue) {
  dealXiTo();
  expectFault("another type");
  // From here on the packets name unknown players, cards or seats, leave fields out or give lists
  // that do not match. Each must be passed over without holding up the ones behind it.
  push(GamePacket("111").Put("uid", kLan).Put("cid", 99));
  push(GamePacket("111").Put("uid", kBinh));
  EXPECT_EQ(faceAt("seat3/card1"), -1) << "no card is named";
  push(GamePacket("115").Put("ul", "x#1#77#2").Put("cl", "1#-5#3"));
  push(GamePacket("115").Put("ul", 5));
  push(GamePacket("116").Put("ul", "1#2").Put("cid", 52));
  dealOne("2s 3s 4s", 77);
  bet(77, 42, -5, 78);
  // The five seats of Xì tố are numbered 0 to 4, so seat 5 does not exist and Tư does not appear
  // yet.
  push(arrival(4, "Tư", 5));
  // Two hands are given for three ids, and one of them holds five cards with the number 99 among
  // them. The player's change is "x", and the balance of 1 beside it is not taken either.
  push(GamePacket("15").Put("ul", "1#2#77").Put("cl", "1$2#1$2$3$4$99").Put("grs", "1$2#x$0#1$8000"));
  advance(4);
  EXPECT_EQ(textOf("seat1/moneyChange"), "+0");
  EXPECT_FALSE(sees("handType"));
  // Only the stake of 1000 has gone.
  EXPECT_EQ(myInfo().CHIP(), kChips - 1000);
  push(GamePacket("15").Put("ul", 5));
  push(arrival(4, "Tư", 0));
  advance(10);
  // Server seat 0 is 0 - 3 + 5 = 2 on the screen. That Tư sits there shows that the queue still
  // runs after all the bad packets.
  EXPECT_EQ(textOf("seat2/name"), "Tư");
  EXPECT_FALSE(sees("face"));
}

TEST_F(StudRoom, ARepeatedStartOrBetAndALateBetTakeNoChips) {
  enter(GameScene::LiengScene);
  const GamePacket deal = GamePacket("8").Put("ul", "3#1#2").Put("cl", listOf("As Kd 2c", ',')).Put("auid", kMe);
  push(deal);
  // The same packet twice: the stake may be taken only once.
  push(deal);
  advance(3);
  bet(kMe, 1, 1000, kLan);
  bet(kMe, 1, 1000, kLan);
  // One stake and one bet of 1000 each, although both were sent twice.
  EXPECT_EQ(myInfo().CHIP(), kChips - 2000);
  EXPECT_EQ(textOf("seat0/action/text"), "Tố") << "the repeat is no call";
  bet(kLan, 1, 1000, kBinh);
  // Lan started with 9000 and has paid a stake and a bet: 9000 - 1000 - 1000.
  EXPECT_EQ(textOf("seat1/chips"), "7.000");
  push(GamePacket("114").Put("uid", kMe).Put("auid", kBinh));
  // The player has folded, but the reply gives the turn to the player, and the buttons follow
  // that.
  push(GamePacket("113").Put("uid", kBinh).Put("auid", kMe));
  EXPECT_TRUE(sees("fold")) << "the server names who acts";

  // After the hand a bet takes nothing from anybody; a check or a fold is shown as ever.
  walkover();
  bet(kMe, 2, 4000, kLan);
  push(GamePacket("113").Put("uid", kLan).Put("auid", kBinh));
  push(GamePacket("114").Put("uid", kBinh).Put("auid", kLan));
  advance(6);
  // The balance set by the result, with nothing taken for the late bet of 4000.
  EXPECT_EQ(myInfo().CHIP(), 5'002'000);
  // Lan's check and Bình's fold are shown; the player's late bet leaves no text.
  EXPECT_THAT(textsOf("action/text"), ElementsAre("Nhường tố", "Úp bỏ"));
}

TEST_F(StudRoom, LiengPlaysRepliesDuringItsDealAndKeepsItsButtons) {
  enter(GameScene::LiengScene);
  push(GamePacket("8").Put("ul", "3#1#2").Put("cl", listOf("As Kd 2c", ',')).Put("auid", kBinh));
  bet(kBinh, 4, 1000, kMe);
  // The bet is shown straight away, without waiting for the deal that is still running.
  EXPECT_EQ(textOf("seat4/action/text"), "Tố x8");
  expectNoAvatarCoveredBy({"action"});
  EXPECT_EQ(sounds.played.back(), "Sounds/TienLen/DoDi");
  advance(2.5);
  // In Liêng the buttons stay after a tap, so two taps send two requests; in Xì tố a tap removes
  // them.
  tap("call");
  tap("call");
  EXPECT_THAT(server.requestsOf("112"), SizeIs(2));

  // Each entry pairs an id with a type, and the entry "x" has no pair and is passed over. "LIENG"
  // is shown with its accent, 10 as it is and 0 as "0 ĐIỂM", in the order of the seats.
  push(GamePacket("15").Put("ul", "3#1#2").Put("cl", "1$2$3#4$5$6#7$8$9").Put("usercardtype", "2#10$x$1#LIENG$3#0"));
  EXPECT_THAT(textsOf("points"), ElementsAre("LIÊNG", "10", "0 ĐIỂM"));
  tap("exit");
  EXPECT_THAT(server.requestsOf("110"), IsEmpty()) << "the hand is over";
  EXPECT_EQ(lastSent().cmd, "5");
}

TEST_F(StudRoom, AskingToStartIsSilent) {
  for (const GameScene scene : {GameScene::XTScene, GameScene::LiengScene}) {
    enter(scene);
    push(GamePacket("CountDownAtStartGame").Put("SecondsUntilStartGame", 9));
    advance(1);
    // Forgets what the countdown has played, so that only the sounds of the tap are counted.
    sounds.played.clear();
    tap("start");
    EXPECT_EQ(lastSent(), GamePacket("8"));
    EXPECT_THAT(sounds.played, IsEmpty());
  }
}

// The faint name on the felt is covered neither by the state of the table, nor by the countdown, nor in a hand by
// the pot or the player's move.
TEST_F(StudRoom, TheNameOfTheGameStaysInSight) {
  for (const auto& [scene, cards] : {std::pair{GameScene::XTScene, "As Kd"}, {GameScene::LiengScene, "As Kd 2c"}}) {
    enter(scene);
    push(GamePacket("CountDownAtStartGame").Put("SecondsUntilStartGame", 9));
    advance(1);
    // A single point stands for the title and is read before the hand begins, so the later boxes
    // are checked against the same place.
    const Point name = look("title").worldPosition();
    for (const char* box : {"tableState", "countdown", "start"}) EXPECT_FALSE(look(box).contains(name)) << box;
    start(cards);
    advance(3);
    push(GamePacket("111").Put("uid", kMe).Put("cid", cardOf("As")));
    bet(kMe, 5, 1000, kLan);
    for (const char* box : {"pot", "seat0/action"}) {
      // Without this a box that is not shown could pass the next check for the wrong reason.
      ASSERT_TRUE(sees(box));
      EXPECT_FALSE(look(box).contains(name)) << box;
    }
  }
}

// Every seat taken by a player whose name is too long for its plate, the player's hand and bets as they come.
class StudFullTable : public StudRoom {
 protected:
  // One game at a full table. The hands belong to the ids 1, 2 and so on, so there must be as many
  // hands as seats, and the picture's name goes into the names of the snapshots.
  struct Game {
    GameScene scene;
    int seats;
    // Each player's cards, the player's own first.
    QStringList hands;
    const char* picture;
  };
  // A hand has five cards in Xì tố and three in Liêng, and dealAndBet tells the games apart by
  // that number alone.
  static inline const std::vector<Game> kGames{
      {GameScene::XTScene,
       5,
       {"As Ad 7c 7d 9h", "Ks Kd 2c 3c 4c", "Qs Qd Jh Th 8s", "5s 5d 6h 6c 2h", "3s 3d 4h 9c Tc"},
       "xito"},
      {GameScene::LiengScene, 6, {"As Ad Ac", "Ks Kd Kc", "Qs Qd Qc", "Js Jd Jc", "Ts Td Tc", "9s 9d 9c"}, "lieng"}};

  QString ids(int count, QChar separator) const {
    QStringList list;
    for (int id = 1; id <= count; ++id) list << QString::number(id);
    return list.join(separator);
  }
  // Fills the seats without gaps, the player in the first, so each id sits at seat id - 1 on the
  // screen. The others hold 999999999999 chips, a sum that takes up a lot of width.
  void sitEveryone(const Game& game) {
    server.join({.id = 40, .isGame = true});
    gameHelper().currentGid = game.scene == GameScene::XTScene ? GAMEID::XiTo : GAMEID::Lieng;
    open(game.scene);
    myInfo().CHAT_STATUS = 1;
    // The chat button takes up room as well, so the layout is judged with it in place.
    ChatButton::api().ShowChatButton();
    QStringList records;
    for (int id = 1; id <= game.seats; ++id) {
      records << QString("%1#u%1#Nguyễn Thị Phương Thảo %1#%2#a.png#0#0#%3#-1##")
                     .arg(id)
                     .arg(id == kMe ? 5'000'000 : 999'999'999'999)
                     .arg(id * 7);
    }
    push(GamePacket("10").Put("rid", 7).Put("bm", Money{1000}).Put("ui", records.join('$')));
  }
  // Deals every hand whole and bets a round after each card: each player raises in turn up to the player.
  void dealAndBet(const Game& game) {
    const int cards = game.hands.front().split(' ').size();
    // Xì tố starts with min(5, 3) - 1 = 2 cards and Liêng with all three.
    const int dealt = std::min(cards, 3) - (cards == 5 ? 1 : 0);
    QString own;
    for (int card = 0; card < dealt; ++card) own += game.hands.front().split(' ')[card] + ' ';
    push(GamePacket("8").Put("ul", ids(game.seats, '#')).Put("cl", listOf(own.trimmed(), ',')).Put("auid", 2));
    advance(3);
    if (cards == 5) {
      for (int id = 1; id <= game.seats; ++id) {
        // The second card of each hand becomes its open one, so each player has a card on show
        // before the betting.
        push(GamePacket("111").Put("uid", id).Put("cid", cardOf(game.hands[id - 1].split(' ')[1])));
      }
      advance(1);
    }
    // Five cards make three rounds, each dealing one of the cards at index 2, 3 and 4. Three cards
    // make a single round with nothing further to deal.
    for (int round = 0; round <= cards - 3; ++round) {
      if (cards == 5) {
        QStringList next;
        for (const QString& hand : game.hands) next << hand.split(' ')[2 + round];
        dealOne(next.join(' '), 2, ids(game.seats, '#'));
        advance(3);
      }
      // Starts with id 2 and leaves the turn with the player, who has not moved. The buttons and
      // the timer are therefore on show when this returns.
      for (int id = 2; id <= game.seats; ++id) bet(id, 1, 1000, id == game.seats ? kMe : id + 1);
      advance(0.5);
    }
  }
  // Checks in two passes, as the names of hands may touch cards while the other texts may not. The
  // calls name SceneTest because this method hides the one it builds on.
  void expectReadable(const QStringList& extra = {}) {
    const QStringList read = kReadAtEveryTable + kRead + extra;
    SceneTest::expectReadable(read + kHandNames, kTableFixtures + kBesides);
    // The name of a hand lies along the foot of its own cards, clear of their corners.
    QStringList cards;
    for (const QString& place : numbered("card", 5)) cards << place + "/body";
    SceneTest::expectReadable(read, kTableFixtures + kBesides + cards);
  }

  // What is read, the names of hands, and the controls that nothing read may cover.
  static inline const QStringList kRead{"action", "pot", "countdown", "start", "tableState"},
      kHandNames{"handType", "points"}, kBesides{"timer",      "fold",        "check",      "call",       "raise",
                                                 "moreRaises", "raiseMulti2", "raisePart4", "raisePart2", "raiseAll"};
};

// Through the betting, with the raises unfolded, nothing that a player reads lies over a card, a seat or a button.
TEST_F(StudFullTable, TheBettingStaysReadable) {
  for (const Game& game : kGames) {
    SCOPED_TRACE(game.picture);
    sitEveryone(game);
    dealAndBet(game);
    ASSERT_TRUE(sees("seat0/timer"));
    expectReadable({"turnNotice"});
    tap("moreRaises");
    advance(0.3);
    // Makes sure that the menu has really unfolded before the layout with it is judged.
    ASSERT_TRUE(sees("raises"));
    expectReadable({"turnNotice", "raises"});
    snapshot(QString("stud/%1-betting-readable").arg(game.picture));
  }
}

// At the showdown every hand is turned up and named, the gains and losses rise, the experience gained swells and the
// next hand's countdown comes: all of it stays clear of the cards, the seats and one another.
TEST_F(StudFullTable, TheShowdownStaysReadable) {
  for (const Game& game : kGames) {
    SCOPED_TRACE(game.picture);
    sitEveryone(game);
    dealAndBet(game);
    QStringList hands, changes, finals, types;
    // The final balances follow from the changes: 5000000 + 8000 = 5008000 for the player and
    // 999999999999 - 2000 = 999999997999 for the others.
    for (int id = 1; id <= game.seats; ++id) {
      hands << listOf(game.hands[id - 1], '$');
      changes << (id == kMe ? "8000" : "-2000");
      finals << (id == kMe ? "5008000" : "999999997999");
      types << QString("%1#%2").arg(id).arg(id == kMe ? "SÁP" : QString::number(id));
    }
    push(GamePacket("15")
             .Put("ul", ids(game.seats, '#'))
             .Put("cl", hands.join('#'))
             .Put("grs", QStringList{ids(game.seats, '$'), changes.join('$'), finals.join('$')}.join('#'))
             .Put("usercardtype", types.join('$')));
    // Brings up the plaque for experience, so that it is on show together with the result.
    server.pushModerator(R"({"cur_level": 7, "exp": 2110, "min_exp": 2100, "max_exp": 2800, "receive_exp": 10})");
    push(GamePacket("CountDownAtStartGame").Put("SecondsUntilStartGame", 15));
    ASSERT_TRUE(sees("levelUp/plaque"));
    // Looks every half second for 11 seconds, so that moving parts are also checked on their way.
    // The countdown of 15 seconds outlasts this and is still there afterwards.
    for (int step = 0; step < 22; ++step) {
      SCOPED_TRACE(QString("%1 s into the showdown").arg(step * 0.5).toStdString());
      expectReadable();
      if (step == 1) snapshot(QString("stud/%1-showdown-readable").arg(game.picture));
      advance(0.5);
    }
    ASSERT_TRUE(sees("countdown"));
    expectReadable();
    snapshot(QString("stud/%1-countdown-readable").arg(game.picture));
  }
}

// Each seat's last move shows by that seat: nearer its own avatar than any other seat's avatar or move, so that no
// two moves read as one seat's.
TEST_F(StudFullTable, EachMoveShowsByItsOwnSeat) {
  // Maps each box to the scene, since items with different parents can only be compared in common
  // coordinates.
  const auto placeOf = [this](const QString& path) {
    const QQuickItem* item = look(path).item();
    return item->mapRectToScene(item->boundingRect());
  };
  // The gap between two places, 0 where they meet.
  const auto gap = [](const QRectF& one, const QRectF& other) {
    // Each direction gives 0 where the boxes overlap. Boxes 30 apart across and 40 apart down are
    // hypot(30, 40) = 50 apart.
    const double across = std::max({0.0, one.left() - other.right(), other.left() - one.right()});
    const double down = std::max({0.0, one.top() - other.bottom(), other.top() - one.bottom()});
    return std::hypot(across, down);
  };
  for (const Game& game : kGames) {
    SCOPED_TRACE(game.picture);
    sitEveryone(game);
    dealAndBet(game);
    // Begins at seat 1 because the player in seat0 has not moved. The player's avatar still counts
    // as a neighbour in the loop below.
    for (int seat = 1; seat < game.seats; ++seat) {
      const QString own = QString("seat%1/").arg(seat);
      ASSERT_TRUE(sees(own + "action")) << own.toStdString();
      const QRectF move = placeOf(own + "action");
      const double byOwnAvatar = gap(move, placeOf(own + "avatar"));
      for (int other = 0; other < game.seats; ++other) {
        if (other == seat) continue;
        const QString theirs = QString("seat%1/").arg(other);
        EXPECT_LT(byOwnAvatar, gap(move, placeOf(theirs + "avatar"))) << (own + "action by " + theirs).toStdString();
        // Not every seat has a move on show: seat0 has none.
        if (sees(theirs + "action")) {
          EXPECT_LT(byOwnAvatar, gap(move, placeOf(theirs + "action"))) << (own + "action by " + theirs).toStdString();
        }
      }
    }
  }
}

// Liêng's rules have two pages, which the page button turns back and forth; Xì tố's one has no page button.
TEST_F(StudRoom, LiengsRulesTurnBetweenTwoPages) {
  enter(GameScene::XTScene);
  tap("openRules");
  EXPECT_TRUE(seesText("Thứ tự bài"));
  EXPECT_FALSE(sees("rulesPanel/turnPage"));

  enter(GameScene::LiengScene);
  tap("openRules");
  // Each pass checks the page and then turns it, so the fourth turn leads back to the first page
  // before the panel is closed.
  for (int page : {0, 1, 0, 1}) {
    EXPECT_EQ(seesText("Chia bài"), page == 0) << page;
    EXPECT_EQ(seesText("Thứ tự bài"), page == 1) << page;
    EXPECT_EQ(look("rulesPanel/turnPage").get("icon").toString(), page == 0 ? "Icon/down" : "Icon/up");
    tap("rulesPanel/turnPage");
  }
  tap("rulesPanel/close");
  tap("openRules");
  EXPECT_TRUE(seesText("Chia bài"));
}

}  // namespace
}  // namespace veska
