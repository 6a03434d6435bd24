#include <QQuickItem>

#include "core/state/DataHelper.h"
#include "core/ui/ChatButton.h"
#include "support/CardNames.h"
#include "support/ScreenTest.h"
#include "support/TableLayout.h"

namespace veska {
namespace {

constexpr int kMe = 1, kLan = 2, kBinh = 3, kHoa = 4;
constexpr auto kExperienceGain =
    R"({"cur_level": 7, "exp": 2110, "min_exp": 2100, "max_exp": 2800, "receive_exp": 10})";

// `looks` holds the level and the border.
QString seat(int id, const QString& result = "false|0||", const QString& looks = "1|-1") {
  const QString name = QStringList{"Minh", "Lan", "Bình", "Hoa"}[id - 1];
  return QString("%1|u%1|%2|9000|a.png|%3|||||false|0|%4||").arg(id).arg(name, result, looks);
}
QString hand(const QString& cards) { return QString("%1#####%1").arg(joinInts(cardsOf(cards), '_')); }

class PhomRoom : public ScreenTest {
 protected:
  PhomRoom() {
    server.join({.id = 40, .isGame = true});
    gameHelper().currentGid = GAMEID::Phom;
    open(GameScene::PhomScene);
  }

  void seatPlayers(const QString& seats) { push(GamePacket("10").Put("TurnTime", Money{20'000}).Put("Slots", seats)); }
  void deal(const QString& cards = "As 3s 5s 7c 9c Jc Kd 2d 4h") {
    push(GamePacket("StartGameOK").Put("StartSlotId", kLan).Put("DeckSize", 11).Put("Combination", hand(cards)));
    advance(2);
  }
  void sitAndDeal() {
    seatPlayers(seat(kBinh) + "$$" + seat(kMe) + '$' + seat(kLan));
    deal();
  }
  Node card(const char* name) { return look("card" + QString::number(cardOf(name))); }
  static GamePacket turnOf(int id) { return GamePacket("StartTurnOK").Put("StartTurnSlotId", id); }
};

TEST_F(PhomRoom, WithoutASeatOnlyTheWayOutWorks) {
  push(GamePacket("6").Put("Slots", '$' + seat(kLan)));
  seatPlayers(seat(kLan));
  push(GamePacket("6").Put("Slots", '$' + seat(kLan)));
  EXPECT_FALSE(sees("name"));
  EXPECT_TRUE(seesText("Bàn Chơi Đã Bắt Đầu!"));
  push(GamePacket("5"));
  waitForScene("WaitingRoom");
}

// The record describes the own player as it does the others: its border, whatever the player last chose elsewhere,
// and its level as written, which need not be a number.
TEST_F(PhomRoom, EverySeatShowsTheBorderAndLevelOfItsRecord) {
  DataHelper::AddBoderAvatar("7", "Icon/vip");
  DataHelper::AddBoderAvatar("9", "Icon/trophy");
  myInfo().MY_BOR_AVATAR = 9;
  myInfo().BorderAvatarName = "9";
  seatPlayers(seat(kMe, "false|0||", "Lv 3|7") + '$' + seat(kLan, "false|0||", "12|-1"));
  EXPECT_FALSE(seesText("Bàn Chơi Đã Bắt Đầu!"));
  EXPECT_EQ(textOf("seat0/level"), "Lv 3");
  EXPECT_EQ(textOf("seat1/level"), "12");
  EXPECT_EQ(Picture(look("seat0/avatar/border")).sprite().name(), "Icon/vip");
  EXPECT_EQ(Picture(look("seat1/avatar/border")).sprite().name(), "Icon/borderAvatar");

  push(GamePacket("6").Put("Slots", seat(kMe, "false|0||", "Lv 3|7") + "$$" + seat(kBinh, "false|0||", "Lv 1|9")));
  EXPECT_EQ(textOf("seat2/level"), "Lv 1");
  EXPECT_EQ(Picture(look("seat2/avatar/border")).sprite().name(), "Icon/trophy");
}

// The balance that the own exit carries is taken only as a long; without one the waiting room opens at once.
TEST_F(PhomRoom, LeavingTakesOnlyAWellFormedBalance) {
  const std::vector<std::pair<protocol::Value, Money>> cases{
      {Money{500}, 500}, {protocol::Value(), kChips}, {500, kChips}, {QString("500"), kChips}};
  for (const auto& [chip, balance] : cases) {
    myInfo().setCHIP(kChips);
    server.join({.id = 40, .isGame = true});
    ChangeScene(GameScene::PhomScene);
    frame();
    seatPlayers(seat(kMe) + '$' + seat(kLan));
    push(GamePacket("110").Put("chip", chip));
    EXPECT_EQ(myInfo().CHIP(), balance);
    if (balance != kChips) push(GamePacket("5"));
    waitForScene("WaitingRoom");
  }
}

// Leaving a game in play asks first, in the words every room's warning uses, and only the yes sends the exit.
TEST_F(PhomRoom, LeavingAGameInPlayAsksFirst) {
  sitAndDeal();
  tap("exit");
  EXPECT_EQ(textOf("confirm/text"), "Ván đánh chưa kết thúc. Thoát bàn sẽ bị xử thua cháy.");
  EXPECT_TRUE(server.requestsOf("110").empty());
  tap("confirm/yes");
  EXPECT_EQ(server.requestsOf("110").size(), 1U);
}

TEST_F(PhomRoom, ARummyShowsNoScoresAndAnEarlyStartClearsTheTable) {
  sitAndDeal();
  push(GamePacket("PlayerEndGameOK")
           .Put("ExitedPlayerId", -1)
           .Put("Slots", seat(kMe, "false|0|1|") + '$' +
                             seat(kLan, "true|-500|5|" + hand("6s 6c 6d 8h 9h Th Qs Qc Qd")) + '$' +
                             seat(kBinh, "false|-500|3|" + hand("2s 4s 8s Ts Ac 3c 5c 7d Kh"))));
  advance(1);
  EXPECT_EQ(look("seat1/special").get("text").toString(), "Ù");
  EXPECT_EQ(look("seat2/special").get("text").toString(), "ĐỀN LÀNG");
  EXPECT_FALSE(sees("seat0/special"));
  expectNoAvatarCoveredBy({"special"});
  EXPECT_FALSE(sees("score") || sees("rank"));
  EXPECT_EQ(textOf("seat1/moneyChange"), "-500");
  EXPECT_EQ(myInfo().CHIP(), kChips);
  snapshot("phom/rummy");

  push(GamePacket("CountDownAtStartGame").Put("SecondsUntilStartGame", 2));
  deal("Ah 2h");
  EXPECT_FALSE(sees("special") || sees("card5") || sees("card0"));
  advance(10);
  EXPECT_TRUE(sees("card39"));
  EXPECT_EQ(textOf("cardsLeft"), "11");
}

// A player who leaves as a game ends, or while its result is on show, shows nothing more at the seat that is free:
// no hand, money, rank or score, and no profile to open.
TEST_F(PhomRoom, APlayerWhoLeavesShowsNothingAtTheFreedSeat) {
  sitAndDeal();
  push(GamePacket("PlayerEndGameOK")
           .Put("ExitedPlayerId", kLan)
           .Put("StartSlotId", kMe)
           .Put("Slots", seat(kMe, "true|1000|9|" + hand("As 3s 5s 7c 9c Jc Kd 2d 4h")) + '$' +
                             seat(kLan, "false|-500|10|" + hand("6s 6c 6d 8h 9h Th Qs Qc Qd")) + '$' +
                             seat(kBinh, "false|-500|11|" + hand("2s 4s 8s Ts Ac 3c 5c 7d Kh"))));
  advance(1);
  const auto expectFreed = [this](const QString& at) {
    SCOPED_TRACE(at.toStdString());
    EXPECT_TRUE(sees(at + "/invite"));
    EXPECT_FALSE(sees(at + "/info") || sees(at + "/rank") || sees(at + "/score"));
    // A seat makes its gain or loss when it first shows one.
    EXPECT_TRUE(!sees(at + "/moneyChange") || textOf(at + "/moneyChange").isEmpty());
    EXPECT_TRUE(look(at + "/hand").children().empty());
  };
  expectFreed("seat1");
  EXPECT_TRUE(sees("seat2/rank") && sees("seat2/score"));
  EXPECT_EQ(look("seat2/hand").children().size(), 9);

  // The next game's countdown lets the queue go on beside the result.
  push(GamePacket("CountDownAtStartGame").Put("SecondsUntilStartGame", 20));
  push(GamePacket("NoticeExit").Put("ExitedPlayerId", kBinh).Put("NewRoundStarterId", kMe));
  advance(1);
  expectFreed("seat2");
  EXPECT_TRUE(sees("seat0/rank"));
}

// Only the player takes cards out of the own hand: another seat's discard, eat, lay-down, send or result that names
// them leaves them where they are.
TEST_F(PhomRoom, AnotherSeatNeverTakesTheOwnCards) {
  sitAndDeal();
  const QString mine = joinInts(cardsOf("As 3s 5s"), '_');
  const std::vector<GamePacket> packets{
      GamePacket("DiscardOK").Put("DiscardSlotId", kLan).Put("DiscardedCardId", cardOf("As")),
      GamePacket("MeldCardsOK")
          .Put("eatenSlotId", kLan)
          .Put("beEatenSlotId", kBinh)
          .Put("oldRoundStarterId", kLan)
          .Put("beEatenCardId", cardOf("3s"))
          .Put("beMovedCardId", cardOf("5s")),
      GamePacket("LayDownOK")
          .Put("LaidDownSlotId", kLan)
          .Put("UpperLaidDownCards", mine)
          .Put("LowerLaidDownCards", mine),
      GamePacket("SendCardsOK").Put("SentSlotId", kLan).Put("SentGroups", QString("%1;0;0;%2;%2").arg(kBinh).arg(mine)),
  };
  const auto expectOwnHandWhole = [this] {
    EXPECT_EQ(look("seat0/hand").children().size(), 9);
    for (const QString& at : {"seat1", "seat2"}) {
      for (const char* zone : {"hand", "discards", "upperRow", "lowerRow"}) {
        EXPECT_TRUE(look(at + '/' + zone).children().empty()) << qPrintable(at) << '/' << zone;
      }
    }
  };
  for (const GamePacket& packet : packets) {
    SCOPED_TRACE(packet.cmd.toStdString());
    push(turnOf(kLan));
    advance(1);
    push(packet);
    advance(1);
    expectOwnHandWhole();
  }
  push(GamePacket("PlayerEndGameOK")
           .Put("ExitedPlayerId", -1)
           .Put("Slots", seat(kMe, "false|-500|10|" + hand("As 3s 5s 7c 9c Jc Kd 2d 4h")) + '$' +
                             seat(kLan, "true|500|9|" + hand("As 3s 5s"))));
  advance(1);
  expectOwnHandWhole();
  EXPECT_TRUE(sees("seat1/rank"));
}

TEST_F(PhomRoom, APlayerWhoReturnsPlaysAtTheNewSeat) {
  sitAndDeal();
  push(GamePacket("NoticeExit").Put("ExitedPlayerId", kLan));
  push(GamePacket("6").Put("Slots", seat(kBinh) + '$' + seat(kLan) + '$' + seat(kMe) + '$'));
  push(turnOf(kLan));
  advance(1);
  EXPECT_TRUE(sees("seat3/timer"));
  EXPECT_TRUE(sees("seat1/invite"));
}

TEST_F(PhomRoom, ADrawLeavesNoCardSecretlySelected) {
  sitAndDeal();
  push(turnOf(kMe));
  advance(1);
  tap(card("3s").part("tap"));
  EXPECT_GT(card("3s").position().y(), 0);
  push(GamePacket("DrawCardOK")
           .Put("DrawnCardSlotId", kMe)
           .Put("DrawnCardId", cardOf("Qh"))
           .Put("Combination", hand("As 3s 5s 7c 9c Jc Kd 2d 4h Qh")));
  advance(1);
  EXPECT_EQ(card("3s").position().y(), 0);
  tap("discard");
  EXPECT_EQ(textOf("refusal"), "Vui lòng chọn 1 lá bài.");
}

// An eat moves both seats' balances to what the server says; an eat that says nothing of them leaves them.
TEST_F(PhomRoom, AnEatShowsOnlyTheBalancesItTells) {
  sitAndDeal();
  const auto eat = [this](const std::optional<Money>& eaterNow, const std::optional<Money>& eatenNow) {
    GamePacket packet("MeldCardsOK");
    packet.Put("eatenSlotId", kLan).Put("beEatenSlotId", kBinh).Put("changedMoney", Money{1000});
    if (eaterNow) packet.Put("EatenSlotNewMoney", *eaterNow);
    if (eatenNow) packet.Put("BeEatenSlotNewMoney", *eatenNow);
    push(packet);
    advance(1);
  };
  eat(std::nullopt, std::nullopt);
  EXPECT_EQ(textOf("seat1/chips"), "9.000");
  EXPECT_EQ(textOf("seat2/chips"), "9.000");
  eat(Money{9950}, Money{8000});
  EXPECT_EQ(textOf("seat1/chips"), "9.950");
  EXPECT_EQ(textOf("seat2/chips"), "8.000");
}

// Once the player has discarded, a doubled or late reply to a move, the player's or another's, must not pull that
// discard back into a hand, lay it down or bring back a refusal.
TEST_F(PhomRoom, RepliesToAMoveAfterTheTurnLeaveTheHandAlone) {
  sitAndDeal();
  push(turnOf(kMe));
  advance(1);
  const QString drawnHand = hand("As 3s 5s 7c 9c Jc Kd 2d 4h Qh");
  const int drawn = cardOf("Qh");
  push(GamePacket("DrawCardOK").Put("DrawnCardSlotId", kMe).Put("DrawnCardId", drawn).Put("Combination", drawnHand));
  advance(1);
  push(GamePacket("DiscardOK")
           .Put("DiscardSlotId", kMe)
           .Put("DiscardedCardId", drawn)
           .Put("Combination", hand("As 3s 5s 7c 9c Jc Kd 2d 4h")));
  advance(1);

  const std::vector<GamePacket> lateReplies{
      GamePacket("DrawCardOK").Put("DrawnCardSlotId", kMe).Put("DrawnCardId", drawn).Put("Combination", drawnHand),
      GamePacket("DiscardOK").Put("DiscardSlotId", kMe).Put("DiscardedCardId", drawn).Put("Combination", drawnHand),
      GamePacket("MeldCardsOK")
          .Put("eatenSlotId", kMe)
          .Put("beEatenSlotId", kLan)
          .Put("beEatenCardId", drawn)
          .Put("Combination", drawnHand),
      GamePacket("LayDownOK").Put("LaidDownSlotId", kMe).Put("UpperLaidDownCards", QString::number(drawn)),
      GamePacket("SendCardsOK").Put("SentSlotId", kMe).Put("SentGroups", "").Put("Combination", drawnHand),
      GamePacket("ChangeCombo").Put("CanChangeCombo", true).Put("Combination", drawnHand),
      GamePacket("DiscardNG"),
      GamePacket("DiscardOK").Put("DiscardSlotId", kLan).Put("DiscardedCardId", drawn),
      GamePacket("MeldCardsOK").Put("eatenSlotId", kLan).Put("beEatenSlotId", kMe).Put("beEatenCardId", drawn),
  };
  for (const GamePacket& late : lateReplies) {
    SCOPED_TRACE(late.cmd.toStdString());
    push(late);
    advance(1.5);
    EXPECT_EQ(look("seat0/discards").children().size(), 1);
    EXPECT_EQ(look("seat0/hand").children().size(), 9);
    EXPECT_FALSE(sees("refusal"));
  }
}

// The cards go back under the deck untinted: no discard, drawn or eaten tint is left on any of them.
TEST_F(PhomRoom, TheTableResetClearsEveryTint) {
  sitAndDeal();
  push(GamePacket("DiscardOK").Put("DiscardSlotId", kLan).Put("DiscardedCardId", cardOf("Qs")));
  push(turnOf(kMe));
  push(GamePacket("MeldCardsOK")
           .Put("eatenSlotId", kMe)
           .Put("beEatenSlotId", kLan)
           .Put("beEatenCardId", cardOf("Qs"))
           .Put("Combination", hand("As 3s 5s 7c 9c Jc Kd 2d 4h Qs")));
  advance(2);
  push(GamePacket("DiscardOK")
           .Put("DiscardSlotId", kMe)
           .Put("DiscardedCardId", cardOf("4h"))
           .Put("Combination", hand("As 3s 5s 7c 9c Jc Kd 2d Qs")));
  push(turnOf(kBinh));
  push(GamePacket("DiscardOK").Put("DiscardSlotId", kBinh).Put("DiscardedCardId", cardOf("8h")));
  push(turnOf(kMe));
  push(GamePacket("DrawCardOK")
           .Put("DrawnCardSlotId", kMe)
           .Put("DrawnCardId", cardOf("6h"))
           .Put("Combination", hand("As 3s 5s 7c 9c Jc Kd 2d Qs 6h")));
  advance(3);
  // Found where they lie, on the table or back under the deck.
  const auto tinted = [](const std::function<Node(const char*)>& find) {
    QStringList cards;
    for (const char* name : {"Qs", "4h", "8h", "6h"}) {
      if (find(name).get("mask").value<QColor>().alpha() > 0) cards << name;
    }
    return cards;
  };
  ASSERT_EQ(tinted([this](const char* name) { return card(name); }).size(), 4);
  push(GamePacket("PlayerEndGameOK")
           .Put("ExitedPlayerId", -1)
           .Put("Slots", seat(kMe, "true|500|9|") + '$' + seat(kLan)));
  advance(11);
  EXPECT_THAT(tinted([this](const char* name) { return look("deck").find("card" + QString::number(cardOf(name))); }),
              testing::IsEmpty());
}

// A reply to the player's own move that gives no hand, or an empty one, leaves the player the hand on the table,
// melds and all, less the cards that went out and with those that came in: a tap still picks a card and the move
// that comes next is offered.
TEST_F(PhomRoom, AnOwnMoveWithoutAHandKeepsTheHandPlayable) {
  const auto ids = [](const char* cards) { return joinInts(cardsOf(cards), '_'); };
  const QString melded = QString("%1#%2#%2#%3##%4")
                             .arg(ids("As 2s 3s 7c 7d 7h Jc Kd 4h"), ids("As 2s 3s"), ids("7c 7d 7h"), ids("Jc Kd 4h"));
  struct Case {
    GamePacket reply;
    int handSize;
    const char* picked;   // a card that a tap raises then
    const char* offered;  // the button shown next, if any
  };
  const std::vector<Case> cases{
      {GamePacket("DrawCardOK").Put("DrawnCardSlotId", kMe).Put("DrawnCardId", cardOf("Qh")), 10, "Qh", "discard"},
      {GamePacket("MeldCardsOK").Put("eatenSlotId", kMe).Put("beEatenSlotId", kLan).Put("beEatenCardId", cardOf("Qh")),
       10, "Qh", "discard"},
      {GamePacket("DiscardOK").Put("DiscardSlotId", kMe).Put("DiscardedCardId", cardOf("7c")), 8, "7d", ""},
      {GamePacket("LayDownOK")
           .Put("LaidDownSlotId", kMe)
           .Put("UpperLaidDownCards", ids("As 2s 3s"))
           .Put("LowerLaidDownCards", ids("7c 7d 7h")),
       3, "Jc", "discard"},
      {GamePacket("SendCardsOK")
           .Put("SentSlotId", kMe)
           .Put("SentGroups", QString("%1;;;%2;").arg(kLan).arg(cardOf("4h"))),
       8, "Jc", "discard"},
  };
  sitAndDeal();
  for (const auto& [reply, handSize, picked, offered] : cases) {
    for (const bool emptyHand : {false, true}) {
      SCOPED_TRACE(reply.cmd.toStdString() + (emptyHand ? " with an empty hand" : " without a hand"));
      push(GamePacket("StartGameOK").Put("StartSlotId", kMe).Put("DeckSize", 11).Put("Combination", melded));
      advance(2);
      push(emptyHand ? GamePacket(reply).Put("Combination", "") : reply);
      advance(1.5);
      EXPECT_EQ(look("seat0/hand").children().size(), handSize);
      for (const char* name : {"7h", picked}) {
        if (card(name).parent() != look("seat0/hand")) continue;
        tap(card(name).part("tap"));
        EXPECT_GT(card(name).position().y(), 0) << name;
        tap(card(name).part("tap"));
      }
      if (*offered) EXPECT_TRUE(sees(offered));
    }
  }
}

// At a result every seat's cards, its hand of ten, its rows and its discards, lie on the felt, off every avatar and
// control, and each seat's ribbon, rank and score stand by its own avatar, covering no card. The player's own hand
// lies below the felt.
TEST_F(PhomRoom, FullHandsAtAResultStayOnTheFeltByTheirSeats) {
  Cards deck;
  for (CardId card = 0; card < kDeckSize; ++card) deck.push_back(card);
  const auto take = [&deck](std::size_t count) {
    Cards cards(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(count));
    deck.erase(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(count));
    return cards;
  };
  const auto handOf = [](const Cards& cards) { return hand(namesOf(cards)); };
  const std::vector<int> players{kMe, kLan, kHoa, kBinh};
  for (const bool laidDown : {false, true}) {
    SCOPED_TRACE(laidDown ? "laid down" : "burnt");
    deck.clear();
    for (CardId card = 0; card < kDeckSize; ++card) deck.push_back(card);
    seatPlayers(seat(kBinh) + '$' + seat(kHoa) + '$' + seat(kMe) + '$' + seat(kLan));
    const Cards own = take(laidDown ? 2 : 10);
    deal(namesOf(own));
    QStringList records;
    for (const int player : players) {
      const QString ownHand = player == kMe ? handOf(own) : QString();
      for (const CardId card : take(3)) {
        push(turnOf(player));
        push(GamePacket("DiscardOK")
                 .Put("DiscardSlotId", player)
                 .Put("DiscardedCardId", card)
                 .Put("Combination", ownHand));
      }
      if (laidDown) {
        push(turnOf(player));
        push(GamePacket("LayDownOK")
                 .Put("LaidDownSlotId", player)
                 .Put("UpperLaidDownCards", joinInts(take(4), '_'))
                 .Put("LowerLaidDownCards", joinInts(take(4), '_'))
                 .Put("Combination", ownHand));
      }
      const Cards shown = player == kMe ? own : take(laidDown ? 2 : 10);
      records << seat(player, (laidDown ? "false|-1000|10|" : "false|-4000|2|") + handOf(shown));
    }
    advance(4);
    push(GamePacket("PlayerEndGameOK").Put("ExitedPlayerId", -1).Put("Slots", records.join('$')));
    advance(1);
    snapshot(laidDown ? "phom/resultLaidDown" : "phom/resultBurnt");

    QStringList cards;
    for (CardId card = 0; card < kDeckSize; ++card) cards << "card" + QString::number(card);
    expectNoAvatarCoveredBy(cards + QStringList{"special", "rank", "score"});
    for (const QString& name : cards) {
      const Node card = look(name);
      if (card.active() && card.parent() != look("seat0/hand"))
        EXPECT_TRUE(liesOnFelt(card, look("felt"))) << qPrintable(namesOf({card.get("cardId").toInt()}));
      for (const char* control : {"exit", "openInvite", "openRules", "openChat", "start", "special", "rank", "score"}) {
        for (const Node& seen : lookAll(control))
          EXPECT_FALSE(card.overlaps(seen)) << qPrintable(name) << " " << control;
      }
    }
    // Nor does a mark run off the screen.
    for (const char* mark : {"special", "rank", "score", "moneyChange"}) {
      for (const Node& seen : lookAll(mark)) {
        const QRectF bounds = stage().canvas().item()->mapRectFromItem(seen.item(), seen.item()->boundingRect());
        EXPECT_TRUE(QRectF(QPointF(0, 0), kCanvas).contains(bounds)) << mark;
      }
    }
    // A seat's mark is nearer its own avatar than any other.
    for (int at = 0; at < 4; ++at) {
      const QString path = QString("seat%1/").arg(at);
      for (const char* mark : {"special", "rank", "score"}) {
        if (!sees(path + mark)) continue;
        const auto distance = [&](int to) {
          return QLineF(look(path + mark).worldPosition(), look(QString("seat%1/avatar").arg(to)).worldPosition())
              .length();
        };
        for (int other = 0; other < 4; ++other) {
          if (other != at) EXPECT_LT(distance(at), distance(other)) << qPrintable(path + mark);
        }
      }
    }
    advance(10);
  }
}

// Through the whole of a result with every seat taken, while the gains and losses rise, the experience gained shows
// and the next game's countdown comes early, nothing that a player reads lies over another or over a card.
TEST_F(PhomRoom, EverythingAtAResultStaysReadable) {
  myInfo().CHAT_STATUS = 1;
  ChatButton::api().ShowChatButton();
  seatPlayers(seat(kBinh) + '$' + seat(kHoa) + '$' + seat(kMe) + '$' + seat(kLan));
  const QString kept = "As 3s 5s 7c Kd 2d 4h";
  deal(kept + " 7s 9c Jc");
  // Who played what, and what each holds at the end.
  const std::vector<std::tuple<int, const char*, QString>> players{{kMe, "7s 9c Jc", kept},
                                                                   {kLan, "8c Tc Kc", "6s 6c 6d 8h 9h Th Qs Qc Qd"},
                                                                   {kHoa, "2h 3h 5h", "Ad 2c 3d 4c 5d 6h 7h 8d 9d"},
                                                                   {kBinh, "Td Jd Ah", "2s 4s 8s Ts Ac 3c 5c 7d Kh"}};
  QStringList records;
  for (const auto& [player, discards, held] : players) {
    for (const CardId card : cardsOf(discards)) {
      push(turnOf(player));
      push(GamePacket("DiscardOK")
               .Put("DiscardSlotId", player)
               .Put("DiscardedCardId", card)
               .Put("Combination", player == kMe ? hand(kept) : QString()));
    }
    records << seat(player, (player == kLan ? "true|1500000|9|" : "false|-500000|10|") + hand(held));
  }
  advance(4);
  push(GamePacket("PlayerEndGameOK").Put("ExitedPlayerId", -1).Put("Slots", records.join('$')));
  server.pushModerator(kExperienceGain);
  push(GamePacket("CountDownAtStartGame").Put("SecondsUntilStartGame", 15));
  ASSERT_TRUE(sees("worldChat") && sees("levelUp/plaque"));
  const QStringList read = kReadAtEveryTable + QStringList{"rank", "special", "score", "waiting", "countdown", "start"};
  for (int step = 0; step < 19; ++step) {
    SCOPED_TRACE(QString("%1 s into the result").arg(step * 0.5).toStdString());
    expectReadable(read, kTableFixtures + numbered("card", kDeckSize));
    if (step == 4) snapshot("phom/result-readable");
    advance(0.5);
  }
  // Once the hands are gathered, the next game's countdown shows where it covers nothing.
  advance(1);
  EXPECT_TRUE(sees("countdown") && sees("start"));
  expectReadable(read, kTableFixtures);
}

// Every seat taken by a player whose name is too long for its plate and who holds a large balance, so that what
// the table shows through a game is checked at its widest.
class PhomFullTable : public PhomRoom {
 protected:
  PhomFullTable() {
    myInfo().CHAT_STATUS = 1;
    ChatButton::api().ShowChatButton();
    // Server places: Bình, Hoa, the player, Lan; on screen Lan sits right, Bình at the top and Hoa left.
    seatPlayers(record(kBinh) + '$' + record(kHoa) + '$' + record(kMe) + '$' + record(kLan));
  }

  static QString record(int id, const QString& result = "false|0||") {
    static const QStringList names{"Nguyễn Văn Minh Quang Huy", "Trần Thị Thu Phương Hoàng", "Lê Hoàng Bình Minh Khôi",
                                   "Phạm Ngọc Hoa Anh Thư"};
    return QString("%1|u%1|%2|999999999999|a.png|%3|||||false|0|12|-1||").arg(id).arg(names[id - 1], result);
  }
  // A hand as the server describes it: its melds, then the cards in none.
  static QString melded(const QString& runs, const QString& sets, const QString& rest) {
    const auto ids = [](const QString& cards) { return joinInts(cardsOf(cards), '_'); };
    const auto lists = [&](const QString& melds) {
      QStringList joined;
      for (const QString& meld : melds.split(',', Qt::SkipEmptyParts)) joined << ids(meld.trimmed());
      return joined.join(',');
    };
    const QString all = QString(runs + ' ' + sets + ' ' + rest).replace(',', ' ').simplified();
    return QString("%1##%2#%3##%4").arg(ids(all), lists(runs), lists(sets), ids(rest));
  }
  static QString ids(const QString& cards) { return joinInts(cardsOf(cards), '_'); }

  static GamePacket turn(int id, int round, int previous = -1, const QString& recommended = {}) {
    return turnOf(id)
        .Put("Round", round)
        .Put("PreviousSlotId", previous)
        .Put("RecommendedEatenCardIds", recommended.isEmpty() ? QString() : ids(recommended));
  }
  static GamePacket draw(int id, int deckSize, const QString& card = {}, const QString& hand = {}) {
    GamePacket packet("DrawCardOK");
    packet.Put("DrawnCardSlotId", id).Put("DeckSize", deckSize);
    if (!card.isEmpty()) packet.Put("DrawnCardId", cardOf(card)).Put("Combination", hand);
    return packet;
  }
  // Another's eat, of a large stake.
  static GamePacket eat(int eater, int eaten, const QString& card, int round) {
    return GamePacket("MeldCardsOK")
        .Put("eatenSlotId", eater)
        .Put("beEatenSlotId", eaten)
        .Put("NewRoundStarterId", eater)
        .Put("beEatenCardId", cardOf(card))
        .Put("changedMoney", Money{250'000'000'000})
        .Put("EatenSlotNewMoney", Money{999'999'999'999})
        .Put("BeEatenSlotNewMoney", Money{749'999'999'999})
        .Put("laidOffRound", 1)
        .Put("GameRound", round);
  }
  static GamePacket discard(int id, const QString& card, const QString& hand = {}) {
    return GamePacket("DiscardOK")
        .Put("DiscardSlotId", id)
        .Put("DiscardedCardId", cardOf(card))
        .Put("Combination", hand);
  }

  // Lan starts; each of the others discards a two.
  void dealAndDiscardOnce() {
    deal();
    for (const auto& [player, card] : {std::pair{kLan, "2c"}, {kBinh, "2d"}, {kHoa, "2h"}}) {
      push(turn(player, 1));
      push(discard(player, card));
    }
  }

  // Checks what a player reads at every quarter of a second for so long.
  void through(Seconds duration, const QStringList& read = {}, const QStringList& besides = {}) {
    for (Seconds spent = 0; spent < duration; spent += kStep) {
      SCOPED_TRACE(QString("%1 s on").arg(spent).toStdString());
      expectReadable(read, besides);
      advance(kStep);
    }
    expectReadable(read, besides);
  }
  void expectReadable(const QStringList& read = {}, const QStringList& besides = {}) const {
    SceneTest::expectReadable(kReadAtEveryTable + kRead + read, kTableFixtures + kBesides + besides + kCards);
  }

  static constexpr Seconds kStep = 0.25;
  static inline const QStringList kRead{
      "note", "refusal", "nextGame/waiting", "countdown", "start", "cardsLeft", "special", "rank", "score"};
  static inline const QStringList kBesides{"timer", "pile",    "invite",  "roundStarter", "draw",
                                           "eat",   "discard", "layDown", "sendCards",    "change"};
  static inline const QStringList kCards = numbered("card", kDeckSize);
};

// From the wait for a second player, through the countdown and the deal, to the first turn.
TEST_F(PhomFullTable, TheWaitTheCountdownAndTheDealStayReadable) {
  expectReadable();
  push(GamePacket("CountDownAtStartGame").Put("SecondsUntilStartGame", 5));
  ASSERT_TRUE(sees("waiting") && sees("countdown") && sees("start"));
  through(2);
  snapshot("phom/countdown-full");
  push(GamePacket("StartGameOK")
           .Put("StartSlotId", kMe)
           .Put("DeckSize", 15)
           .Put("Combination", melded("As 2s 3s", "7c 7d 7h", "Jc Js Kd 4h")));
  for (int step = 0; step < 6; ++step) {
    expectReadable();
    if (step == 1) snapshot("phom/deal-full");
    advance(0.1);
  }
  through(2);
  ASSERT_TRUE(sees("discard") && sees("seat0/timer"));
  EXPECT_EQ(lookAll("meldBorder").size(), 2);
  snapshot("phom/first-turn-full");
}

// Four rounds of draws and discards with an eat at each side, the player's refusals, every seat laying down two rows
// and cards sent to a row: the notes, gains, losses, refusals, rows, discards, timers and buttons stay clear of one
// another.
TEST_F(PhomFullTable, TurnsEatsLayDownsAndSendsStayReadable) {
  const QString own = "As 2s 3s 7c 7d 7h Jc Js Kd 4h";
  push(GamePacket("StartGameOK")
           .Put("StartSlotId", kMe)
           .Put("DeckSize", 15)
           .Put("Combination", melded("As 2s 3s", "7c 7d 7h", "Jc Js Kd 4h")));
  advance(2);
  // The first round: the player only discards, the others draw then discard.
  tap("discard");
  EXPECT_EQ(textOf("refusal"), "Vui lòng chọn 1 lá bài.");
  through(1);
  tap(card("4h").part("tap"));
  tap("discard");
  push(discard(kMe, "4h", melded("As 2s 3s", "7c 7d 7h", "Jc Js Kd")));
  const std::vector<std::pair<int, QStringList>> others{
      {kLan, {"2c", "5c", "8c"}}, {kBinh, {"2d", "5d", "8d"}}, {kHoa, {"Jd", "5h", "8s"}}};
  int deckSize = 15;
  const auto othersPlay = [&](int round) {
    for (const auto& [player, discards] : others) {
      push(turn(player, round));
      through(0.5);
      push(draw(player, --deckSize));
      through(0.5);
      push(discard(player, discards[round - 1]));
      through(0.5);
    }
  };
  othersPlay(1);
  snapshot("phom/turns-full");

  // The player eats Hoa's jack, after picking too few cards, and discards; Hoa's row takes the player's discard.
  push(turn(kMe, 2, kHoa, "Jc Js"));
  through(1);
  ASSERT_TRUE(sees("eat"));
  tap(card("Jc").part("tap"));
  tap("eat");
  EXPECT_EQ(textOf("refusal"), "Vui lòng chọnn ít nhất 2 lá bài.");
  through(1);
  snapshot("phom/refusal-full");
  push(GamePacket("MeldCardsOK")
           .Put("eatenSlotId", kMe)
           .Put("beEatenSlotId", kHoa)
           .Put("oldRoundStarterId", kMe)
           .Put("NewRoundStarterId", kHoa)
           .Put("beEatenCardId", cardOf("Jd"))
           .Put("beMovedCardId", cardOf("4h"))
           .Put("changedMoney", Money{250'000'000'000})
           .Put("EatenSlotNewMoney", Money{999'999'999'999})
           .Put("BeEatenSlotNewMoney", Money{749'999'999'999})
           .Put("laidOffRound", 1)
           .Put("GameRound", 2)
           .Put("Combination", melded("As 2s 3s", "7c 7d 7h, Jc Js Jd", "Kd")));
  through(1, {}, {"meldBorder"});
  snapshot("phom/eat-full");
  through(2.5);
  push(discard(kMe, "Kd", melded("As 2s 3s", "7c 7d 7h, Jc Js Jd", "")));
  othersPlay(2);

  // Round three: Lan eats the player's queen.
  push(turn(kMe, 3));
  through(0.5);
  push(draw(kMe, --deckSize, "Qh", melded("As 2s 3s", "7c 7d 7h, Jc Js Jd", "Qh")));
  through(1);
  push(GamePacket("DiscardNG"));
  EXPECT_EQ(textOf("refusal"), "Không được dánh bài phá phỏm này.");
  through(0.5);
  push(discard(kMe, "Qh", melded("As 2s 3s", "7c 7d 7h, Jc Js Jd", "")));
  push(turn(kLan, 3, kMe, "Qd Qc"));
  push(eat(kLan, kMe, "Qh", 3).Put("oldRoundStarterId", kHoa).Put("beMovedCardId", cardOf("5h")));
  through(3.5);
  push(discard(kLan, "8c"));
  // Bình, at the top, eats Lan's.
  push(turn(kBinh, 3, kLan));
  push(eat(kBinh, kLan, "8c", 3));
  through(3.5);
  snapshot("phom/top-eat-full");
  push(discard(kBinh, "8d"));
  push(turn(kHoa, 3));
  push(draw(kHoa, --deckSize));
  push(discard(kHoa, "8s"));
  through(1);

  // The last round: everyone lays down two rows, Hoa sends a card to the player's, and the table fills.
  push(turn(kMe, 4));
  push(draw(kMe, --deckSize, "9h", melded("As 2s 3s", "7c 7d 7h, Jc Js Jd", "9h")));
  through(1);
  push(GamePacket("LayDownOK")
           .Put("LaidDownSlotId", kMe)
           .Put("UpperLaidDownCards", ids("As 2s 3s"))
           .Put("LowerLaidDownCards", ids("7c 7d 7h Jc Js Jd"))
           .Put("RecommendedSentCards", QString())
           .Put("Combination", hand("9h")));
  through(1);
  push(discard(kMe, "9h", hand("")));
  const std::vector<std::tuple<int, const char*, const char*>> rows{
      {kLan, "6s 6c 6h", "8h 9c Tc Jh Qh"}, {kBinh, "Qs Qc Qd", "Ac Ad Ah"}, {kHoa, "Ks Kc Kh", "9s Ts 5s"}};
  for (const auto& [player, upper, lower] : rows) {
    push(turn(player, 4));
    push(draw(player, --deckSize));
    through(0.5);
    push(GamePacket("LayDownOK")
             .Put("LaidDownSlotId", player)
             .Put("UpperLaidDownCards", ids(upper))
             .Put("LowerLaidDownCards", ids(lower)));
    through(0.5);
  }
  push(GamePacket("SendCardsOK")
           .Put("SentSlotId", kHoa)
           .Put("SentGroups",
                QString("%1;%2;;%3;%4").arg(kMe).arg(ids("4s"), ids("As 2s 3s 4s"), ids("7c 7d 7h Jc Js Jd"))));
  through(1);
  EXPECT_EQ(look("seat0/upperRow").children().size(), 4);
  snapshot("phom/laid-down-full");
}

// A player who leaves in the middle of a game takes their cards off the table, and the freed seat's invitation
// stays clear of the others' rows.
TEST_F(PhomFullTable, APlayerLeavingMidGameStaysReadable) {
  dealAndDiscardOnce();
  push(GamePacket("NoticeExit").Put("ExitedPlayerId", kBinh).Put("NewRoundStarterId", kLan).Put("hn", "Lan"));
  through(1.5);
  EXPECT_TRUE(sees("seat2/invite"));
  snapshot("phom/left-full");
}

// The top seat's gain or loss rises beside its avatar, and what its player says shows, while an announcement runs
// along the top edge: the words, the gain, the banner and the seat's level stay clear of one another.
TEST_F(PhomFullTable, TheTopSeatsMoneyAndWordsStayClearOfTheBanner) {
  deal();
  server.pushAdmin("1#Chúc mừng Trần Thị Thu Phương Hoàng vừa nổ hũ 25.000.000.000 chip ở Phỏm!");
  // Until its text reaches the plaque.
  const auto crossing = [this] { return sees("banner/plaque") && look("banner/plaque").get("crossed").toBool(); };
  for (int step = 0; step < 40 && !crossing(); ++step) advance(kStep);
  ASSERT_TRUE(crossing());
  push(discard(kLan, "2c"));
  push(turn(kBinh, 1, kLan));
  push(eat(kBinh, kLan, "2c", 1));
  server.pushPublic(40, kBinh, QString::number(kBinh) + "#2#Ăn được rồi nhé, cả bàn chuẩn bị tinh thần đi là vừa!");
  frame();
  ASSERT_TRUE(sees("seat2/bubble"));
  for (int step = 0; step < 13; ++step) {
    SCOPED_TRACE(QString("%1 s into the eat").arg(step * kStep).toStdString());
    expectReadable({"banner/frame", "seat2/bubble"}, {"seat2/level"});
    if (step == 10) snapshot("phom/banner-full");
    advance(kStep);
  }
}

// An eat that completes a hand ends the game at once: its note gives way to the result.
TEST_F(PhomFullTable, ARummyRightAfterAnEatStaysReadable) {
  deal();
  for (const auto& [eater, eaten, card] : {std::tuple{kLan, kMe, "Kd"}, {kBinh, kLan, "2c"}, {kHoa, kBinh, "2d"}}) {
    push(discard(eaten, card));
    push(eat(eater, eaten, card, 4));
    advance(0.5);
  }
  push(GamePacket("PlayerEndGameOK")
           .Put("ExitedPlayerId", -1)
           .Put("Slots", QStringList{record(kMe, "false|-5000000000|1|" + hand("As 3s 5s 7c 9c Jc 2d 4h")),
                                     record(kLan, "false|-5000000000|3|" + hand("6s 6c 6d 8h 9h Th Qs Qc Qd")),
                                     record(kBinh, "false|-5000000000|1|" + hand("2s 4s 8s Ts Ac 3c 5c 7d")),
                                     record(kHoa, "true|15000000000|7|" + hand("Ad 2h 3d 4c 5d 6h 7h 8d 9d Kh"))}
                             .join('$')));
  through(3);
  snapshot("phom/rummy-after-eat-full");
}

// What each player says shows by their seat over a table of discards, and covers no one's name, balance or timer.
TEST_F(PhomFullTable, WordsAtEverySeatStayReadable) {
  dealAndDiscardOnce();
  push(turn(kMe, 2));
  advance(1);
  for (const int speaker : {kMe, kLan, kBinh, kHoa})
    server.pushPublic(40, speaker,
                      QString::number(speaker) + "#2#Chào cả bàn, ván này ai về nhất thì khao cả bàn nhé!");
  frame();
  ASSERT_EQ(lookAll("bubble").size(), 4);
  // The player's own words show over the own hand for a moment, as at every table.
  SceneTest::expectReadable(kReadAtEveryTable + kRead + QStringList{"seat0/bubble"},
                            kTableFixtures + kBesides + QStringList{"level"});
  SceneTest::expectReadable(kReadAtEveryTable + kRead + QStringList{"seat1/bubble", "seat2/bubble", "seat3/bubble"},
                            kTableFixtures + kBesides + kCards + QStringList{"level"});
  snapshot("phom/words-full");
}

// The top seat, having laid down its rows, says as much as a player may: its words end a clear gap above them.
TEST_F(PhomFullTable, TheTopSeatSpeaksClearOfItsLaidDownRows) {
  deal();
  push(turn(kBinh, 4));
  push(draw(kBinh, 10));
  push(GamePacket("LayDownOK")
           .Put("LaidDownSlotId", kBinh)
           .Put("UpperLaidDownCards", ids("Qs Qc Qd"))
           .Put("LowerLaidDownCards", ids("Ac Ad Ah")));
  advance(1);
  server.pushPublic(40, kBinh, QString::number(kBinh) + "#2#" + kLongestSpeech);
  frame();
  ASSERT_TRUE(sees("seat2/bubble"));
  expectReadable({"seat2/bubble"}, {"level"});
  const auto placeOf = [](const Node& node) { return node.item()->mapRectToScene(node.item()->boundingRect()); };
  const QRectF words = placeOf(look("seat2/bubble"));
  for (const char* row : {"seat2/upperRow", "seat2/lowerRow"}) {
    for (const Node& card : look(row).children()) {
      const QRectF place = placeOf(card);
      if (place.right() > words.left() && place.left() < words.right())
        EXPECT_GE(place.top(), words.bottom() + 8) << row;
    }
  }
  snapshot("phom/top-words-laid-down");
}

// A watcher of a running game is told, under the alert that offers the way out, to wait beside the rows and discards
// already on the table.
TEST_F(PhomFullTable, AWatchersLineStaysReadable) {
  const auto watched = [](int id, const QString& discards, const QString& upper, const QString& lower) {
    return QString("%1|u%1|Người chơi số %1 đang chờ|999999999999|a.png|false|0||#####|%2||%3|%4|false|0|12|-1||")
        .arg(id)
        .arg(ids(discards), ids(upper), ids(lower));
  };
  push(GamePacket("WatcherGetGameRoomInfoOK")
           .Put("TurnTime", Money{20'000})
           .Put("DeckSize", 9)
           .Put("Slots", watched(kBinh, "2d 5d 8d", "Qs Qc Qd", "Ac Ad Ah") + '$' +
                             watched(kHoa, "2h 5h 8s", "Ks Kc Kh", "9s Ts Js") + "$$" +
                             watched(kLan, "2c 5c 8c", "6s 6c 6h", "8h 9h Th Jh")));
  advance(1);
  ASSERT_TRUE(sees("waiting"));
  expectReadable();
  snapshot("phom/watching-full");
}

// A card list with a piece that is not a number is no shorter hand: the packet is refused, and the next one is handled.
TEST_F(PhomRoom, ACardListThatCannotBeReadRefusesItsPacket) {
  seatPlayers(seat(kBinh) + "$$" + seat(kMe) + '$' + seat(kLan));
  expectFault("not a number");
  push(GamePacket("StartGameOK").Put("StartSlotId", kLan).Put("DeckSize", 11).Put("Combination", "0_x_2#####0_x_2"));
  advance(2);
  EXPECT_FALSE(sees("card0") || sees("card2"));
  deal("3s 5s");
  EXPECT_TRUE(sees("card2") && sees("card4"));
}

TEST_F(PhomRoom, BadRepliesNeverBlockTheQueue) {
  sitAndDeal();
  expectFault("another type");
  push(GamePacket("DiscardOK").Put("DiscardSlotId", kLan).Put("DiscardedCardId", 52));
  push(GamePacket("DrawCardOK").Put("DrawnCardSlotId", kMe).Put("Combination", "##"));
  push(GamePacket("MeldCardsOK").Put("eatenSlotId", 99).Put("beEatenCardId", -7));
  push(GamePacket("SendCardsOK").Put("SentGroups", "x"));
  push(GamePacket("LayDownOK").Put("LaidDownSlotId", "Lan"));
  push(GamePacket("NoticeExit").Put("ExitedPlayerId", -1));
  push(GamePacket("PlayerEndGameOK").Put("Slots", "1|2"));
  push(GamePacket("46").Put("ul", std::vector{kLan}));
  push(turnOf(kMe));
  advance(2);
  EXPECT_TRUE(sees("draw") && sees("seat1/name"));
}

}  // namespace
}  // namespace veska
