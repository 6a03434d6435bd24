/*
 * Plays phom from the player's side: taps go in, and the scene's nodes, the commands the client
 * sent and the account's chips are checked. Two tests fix the whole deck before the app reaches
 * home, so their course follows from known hands, while the other two find or create a table and
 * bring in peers. Steps within a test depend on each other, because a tapped card stays chosen
 * until it is tapped again. The chips are read both from the server's account and from the
 * client's own copy, which must agree once a game is settled.
 */
#include "core/text/Utilities.h"
#include "support/CardNames.h"
#include "support/TableJourney.h"

namespace veska {
namespace {

class JourneyPhom : public TableJourney {
 protected:
  // Tapping toggles a card, so selecting a card that is already raised lowers it again.
  void select(const QString& cards) {
    for (const CardId card : cardsOf(cards)) tapCard(card);
  }
  // The wait is up to 60 seconds because the bots play their turns before the button comes back to
  // the player.
  void tapInTurn(const QString& button) {
    waitFor(button, 60);
    advance(0.2);
    tap(button);
  }
  // Works only on the player's turn and adds to whatever is already raised. The last pause lets a
  // refusal arrive, as callers read its text straight afterwards.
  void discard(const QString& card) {
    waitFor("discard");
    advance(0.2);
    select(card);
    tap("discard");
    advance(0.2);
  }
  // A card at rest in the hand has y 0, and a chosen or proposed one stands above it.
  bool isRaised(const char* card) { return look("card" + QString::number(cardOf(card))).position().y() > 0; }
  // Sits the player down against three bots whose hands can neither eat the first discards nor make a rummy.
  void sitDownWith(const char* ownHand, const char* stock) {
    // The order is the player, the three bots, then the stock. Four hands of 9 and 16 stock cards
    // make 52, so a card moved into the player's hand has to be swapped with one from the stock.
    // The first stock card goes to the player, who opens with ten.
    controls.fixDeal({cardsOf(ownHand), cardsOf("6h 7h 8h As Ac 2s 2c 3c 3d"), cardsOf("Ts Js Qs 5c 5d 6c 7s 7d 8s"),
                      cardsOf("8d 9d Td Ad 2d 2h 3h 3s Kh"), cardsOf(stock)});
    reachHome();
    sitDown("phom", "PhomScene");
  }
};

TEST_F(JourneyPhom, AWholeGameAgainstBots) {
  // The first discard of the last bot is the king of hearts.
  sitDownWith("Ks Kc 4s 5s 6s 4c 4d Tc 9h", "Qh Jd Qd 4h Jc Qc 5h Th Kd 6d 9s Jh 9c 8c 7c Ah");
  const Money chipsBefore = player.chip;
  advance(2);
  snapshot("phom/countdown");
  discard("Qh");

  waitFor("eat");
  advance(0.2);
  // The eat offer itself raises Ks and Kc, the pair that the discarded Kh completes; the test has
  // selected nothing since its own discard.
  EXPECT_TRUE(sees("noticeMark") && isRaised("Ks") && isRaised("Kc"));
  snapshot("phom/eat-offer");
  tap("eat");
  discard("Kh");
  EXPECT_EQ(textOf("refusal"), "Không được đánh bài đã an được.");
  // The eater receives the bet less 5 percent: a bet of 1000 shows as +950. Multiplying before
  // dividing keeps the integer result exact.
  EXPECT_EQ(textOf("seat0/moneyChange"), '+' + QString::number(table().setup.bet * 95 / 100));
  EXPECT_EQ(textOf("seat3/note"), "Bị ăn lần 1");
  // The refused Kh is still raised, so this tap lowers it and leaves Ks as the only card offered
  // next.
  select("Kh");
  discard("Ks");
  EXPECT_EQ(textOf("refusal"), "Không được dánh bài phá phỏm này.");
  snapshot("phom/eaten");

  // Ks is raised from the refused discard and drops here, which is why the command below carries
  // just the three fours. 4s also fits 4s 5s 6s, so the player has a real choice of grouping.
  select("Ks 4s 4c 4d");
  tap("change");
  advance(0.3);
  EXPECT_EQ(controls.commands("ChangeCombo").back().params.GetIntArray("SelectedCardIds"), cardsOf("4s 4c 4d"));
  EXPECT_LT(look("card29").position().x(), look("card12").position().x());
  discard("Tc");

  // The player keeps the nine of hearts for the first bot's run.
  while (!sees("layDown")) {
    tapInTurn("draw");
    // After a draw the turn goes on to either a discard or the laying down, so both buttons are
    // accepted.
    ASSERT_TRUE(eventually([this] { return sees("layDown") || sees("discard"); }));
    if (sees("layDown")) break;
    // The card just drawn is known by its green mask. Throwing it straight back keeps the melds
    // and the nine of hearts in the hand until the last round.
    const auto drawn = look("seat0/hand").children();
    const Node fresh = *std::ranges::find(drawn, QColor(0, 255, 0, 100),
                                          [](const Node& card) { return card.get("mask").value<QColor>(); });
    discard(namesOf({fresh.get("cardId").toInt()}));
  }
  snapshot("phom/lay-down");
  tap("layDown");
  waitFor("sendCards");
  // 9h continues the 6h 7h 8h dealt to the first bot, so it is proposed before the player selects
  // anything.
  EXPECT_TRUE(isRaised("9h"));
  snapshot("phom/send");
  select("4c 4d");
  tap("sendCards");
  advance(1);
  EXPECT_TRUE(sees("seat1/card47"));

  waitFor("seat0/score", 90);
  advance(1);
  snapshot("phom/result");
  EXPECT_TRUE(sees("seat0/rank") && sees("seat1/score") && sees("seat2/score") && sees("seat3/score"));
  expectNoAvatarCoveredBy({"rank", "special", "score", "note"});
  EXPECT_NE(player.chip, chipsBefore);
  EXPECT_EQ(myInfo().CHIP(), player.chip);
  EXPECT_EQ(textOf("seat0/chips"), Utilities::GetStringMoneyByLong(player.chip));
  waitFor("countdown");
  EXPECT_FALSE(sees("rank") || sees("card47"));
  waitFor("timer");
}

TEST_F(JourneyPhom, ARummyOnTheDealShowsOnlyTheWinnerAndTheNextGameStartsClean) {
  // The player opens with three melds and one more card.
  sitDownWith("Ks Kc Kd 4s 5s 6s 4c 4d 4h", "Qh Jd Qd Tc Jc Qc 5h Th 9h 6d 9s Jh 9c 8c 7c Ah");
  const Money chipsBefore = player.chip;
  waitFor("seat0/special", 60);
  advance(1);
  snapshot("phom/rummy-win");
  EXPECT_EQ(look("seat0/special").get("text").toString(), "Ù");
  EXPECT_FALSE(sees("seat1/special") || sees("seat2/special") || sees("seat3/special"));
  EXPECT_FALSE(sees("score") || sees("rank"));
  // Each of three losers pays five bets and nothing is held back: with a bet of 1000 the winner
  // gains 15000.
  EXPECT_EQ(player.chip, chipsBefore + 3 * 5 * table().setup.bet);
  EXPECT_EQ(myInfo().CHIP(), player.chip);

  // The next game is dealt while the winner is still on show.
  waitFor("discard", 60);
  EXPECT_FALSE(sees("special"));
  // Nine dealt cards and the opener's extra one make ten; leftovers of the last hand would raise
  // the count.
  EXPECT_EQ(look("seat0/hand").children().size(), 10u) << "no card of the last game is left in the hand";
  for (const char* seat : {"seat1", "seat2", "seat3"})
    EXPECT_TRUE(look(QString(seat) + "/discards").children().empty());
}

TEST_F(JourneyPhom, WatchARunningGameAndLeave) {
  reachHome();
  tap("phom");
  waitForScene("WaitingRoom");
  const int number = lobby.tablesOf(GAMEID::Phom).at(1)->id;
  addPeer("Lan").sitAt(number);
  // Gives the table time to start and to collect discards, so that the player comes in as a
  // watcher.
  advance(45);
  type("roomNumber", QString::number(number));
  tap("enter");
  waitForText("Bàn Chơi Đã Bắt Đầu!");
  advance(1);
  EXPECT_FALSE(look("seat1/discards").children().empty());
  snapshot("phom/watcher");
  const Money chips = player.chip;
  tap("alert/ok");
  waitForScene("WaitingRoom");
  EXPECT_EQ(player.chip, chips);
}

TEST_F(JourneyPhom, ChatThrowAndLeaveMidGame) {
  reachHome();
  createTable("phom", "PhomScene");
  Peer& lan = addPeer("Lan");
  lan.sitAt(table().id);
  lan.send("110");
  addPeer("Bình").sitAt(table().id);
  // Sitting down again after the other peer puts this one at seat2, the seat through which the
  // later steps reach it.
  lan.sitAt(table().id);
  waitFor("seat2/name");
  lan.say(QString("%1#2#Chào cả bàn").arg(lan.id));
  waitFor("seat2/speech");
  tap("seat2/info");
  advance(0.4);
  tap("throw0");
  advance(2);
  EXPECT_EQ(controls.commands("bomb").at(0).params.GetInt("sfsid_binem"), lan.id);
  tap("openRules");
  snapshot("phom/rules");
  tap("rulesPanel/close");
  muteFromTheRoomSettings();

  const Money chipsBefore = player.chip;
  waitFor("discard");
  tap("exit");
  tap("confirm/yes");
  waitForScene("WaitingRoom");
  // Leaving a running game costs four bets, and the client's own count must show it back in the
  // waiting room.
  EXPECT_EQ(myInfo().CHIP(), chipsBefore - 4 * kBet);
  EXPECT_EQ(lan.take("StartTurnOK").GetInt("PreviousSlotId"), -1) << "the others play on";
}

}  // namespace
}  // namespace veska
