/*
 * Plays scripted games against TLMNGame and compares the events of each move, written out as text,
 * with the expected line. A move that is not allowed yields no events, so its text is empty. The
 * fixture holds one game, which deal must create before any move and replaces when called again.
 * Further down, bots play seeded random games while an Auditor rebuilds turn, table and chips from
 * the events alone and compares them with the game.
 */
#include "standin/rooms/tlmn/TLMNGame.h"

#include <gmock/gmock.h>

#include "rooms/tlmn/TLMNUtilities.h"
#include "standin/rooms/tlmn/TLMNBot.h"
#include "standin/rooms/tlmn/TLMNHands.h"
#include "support/CardNames.h"

namespace veska::standin {
namespace {

using namespace tlmn;
using enum TLMNVariant;

constexpr Money kBet = 10;

// Events as short text: "0 plays 3s >1" hands seat 1 the turn, ">1*" a new round and ">-1" nobody.
struct Narrator {
  static QString of(Turn turn) { return QString(">%1%2").arg(turn.seat).arg(turn.isNewRound ? "*" : ""); }
  static QString of(Payment payment) { return QString(" %1:%2").arg(payment.seat).arg(payment.change); }

  QString operator()(const Played& e) {
    QString text = QString("%1 plays %2 %3").arg(e.seat).arg(namesOf(e.cards), of(e.next));
    // Payments follow in the order chopper, victim, refund, and the last appears only when an
    // earlier victim gets money back.
    if (e.chop) text += of(e.chop->chopper) + of(e.chop->victim) + (e.chop->refund ? of(*e.chop->refund) : "");
    return text;
  }
  QString operator()(const Passed& e) { return QString("%1 passes %2").arg(e.seat).arg(of(e.next)); }
  QString operator()(const ChanceOpened& e) { return QString("%1 may chop").arg(e.seat); }
  QString operator()(const ChanceClosed& e) { return QString("%1 may not").arg(e.seat); }
  QString operator()(const WaitBegan&) { return "wait"; }
  QString operator()(const WaitEnded& e) { return of(e.next); }
  QString operator()(const Finished& e) { return QString("%1 is #%2").arg(e.seat).arg(e.rank); }
  QString operator()(const Frozen& e) { return QString("%1 frozen").arg(e.seat); }
  QString operator()(const Forfeited& e) { return "forfeit" + of(e.payment); }
  QString operator()(const Ended& e) {
    QString text = "end";
    for (const Result& result : e.results) text += QString(" #%1:%2").arg(result.rank).arg(result.change);
    return text;
  }
};

class TLMNReferee : public testing::Test {
 protected:
  // Each hand's position is its seat number. Everyone gets 1000 chips, a hundred bets, so payments
  // are not cut short unless a test lowers the stack. By default seat 0 opens as the last winner,
  // while kNobody leaves the opening to the lowest card.
  void deal(std::vector<const char*> hands, TLMNVariant variant = Ranked, int lastWinner = 0) {
    std::map<int, TLMNGame::Entrant> entrants;
    for (int seat = 0; seat < std::ssize(hands); ++seat) entrants[seat] = {cardsOf(hands[seat]), 1000};
    game.emplace(TLMNStakes{variant, kBet}, entrants, lastWinner);
  }
  QString play(int seat, const char* cards) { return told(game->play(seat, cardsOf(cards))); }
  QString pass(int seat) { return told(game->pass(seat)); }
  QString leave(int seat) { return told(game->leave(seat)); }
  QString timeOut() { return told(game->timeOut()); }

  static QString told(const Events& events) {
    QStringList lines;
    // Narrator has no catch-all overload, so an event type it cannot tell stops the build here.
    for (const Event& event : events) lines << std::visit(Narrator(), event);
    return lines.join(", ");
  }

  std::optional<TLMNGame> game;
};

TEST_F(TLMNReferee, TheLowestCardOpensAndIllegalMovesChangeNothing) {
  deal({"5s 9s Ks", "4c 4h 8s", "6s 7s As"}, Ranked, kNobody);
  // The joined text is empty only if every move was refused: seat 0 is out of turn, seat 7 does
  // not exist, the opener may not pass, 4h leaves out the lowest card 4c, 4d is not in the hand,
  // and 4c cannot be played twice.
  EXPECT_EQ(play(0, "5s") + play(7, "5s") + pass(1) + play(1, "4h") + play(1, "4c 4d") + play(1, "4c 4c"), "");
  EXPECT_TRUE(game->play(1, {-1}).empty());
  // Running out of time plays the lowest card for a seat that must lead, but passes for one that
  // could follow.
  EXPECT_EQ(timeOut(), "1 plays 4c >2");
  EXPECT_EQ(timeOut(), "2 passes >0");
  EXPECT_EQ(play(0, "5s"), "0 plays 5s >1");
  EXPECT_EQ(play(1, "4h") + pass(0), "");
  EXPECT_EQ(play(1, "8s"), "1 plays 8s >0") << "who has passed sits the round out";
  EXPECT_EQ(pass(0), "0 passes >1*");
}

TEST_F(TLMNReferee, PlacesPayAndTheLastHandRots) {
  deal({"3s Ah", "4s 9s", "5s Ts", "6s 2h 2s"});
  play(0, "3s"), play(1, "4s"), play(2, "5s"), play(3, "6s");
  EXPECT_EQ(play(0, "Ah"), "0 plays Ah >1, 0 is #1");
  pass(1), pass(2);
  // Seat 0 is out of cards and cannot lead the round it won, so the lead goes to the next seat.
  EXPECT_EQ(pass(3), "3 passes >1*");
  play(1, "9s");
  // Results are listed by seat. The places alone pay 20, 10, -10 and -20. Seat 3 is left with 2h
  // for 20 and 2s for 10, and these 30 go to the place above it: -10 + 30 = 20 and -20 - 30 = -50.
  EXPECT_EQ(play(2, "Ts"), "2 plays Ts >-1, 2 is #3, end #1:20 #2:10 #3:20 #4:-50");
}

TEST_F(TLMNReferee, CountingEndsWithTheFirstOutAndTheFrozenPayDouble) {
  for (const auto& [variant, outcome] :
       {std::pair{Counting, "0 plays Ah >-1, 0 is #1, 3 frozen, end #1:380 #3:-50 #2:-10 #4:-320"},
        {Ranked, "0 plays Ah >1, 0 is #1, 3 frozen"}}) {
    deal({"3s Ah", "4s 9s 2s", "5s Ts", "6s 2h"}, variant);
    play(0, "3s"), play(1, "4s"), play(2, "5s"), pass(3);
    // Seat 3 has only passed and is frozen as soon as someone is out. Counting stops there and the
    // winner collects what the others lose, 50 + 10 + 320 = 380, whereas Ranked plays on for the
    // remaining places.
    EXPECT_EQ(play(0, "Ah"), outcome);
  }
  // A frozen hand costs 40, twice the last place, and the 2h left in it another 20.
  EXPECT_EQ(leave(3), "forfeit 3:-60");
  EXPECT_EQ(play(1, "2s"), "1 plays 2s >2");
  pass(2);
  // Seat 3 gets 0 here because it paid on leaving. The other results add up to 60, which hands out
  // exactly that forfeit.
  EXPECT_EQ(play(1, "9s"), "1 plays 9s >-1, 1 is #2, end #1:60 #2:10 #3:-10 #4:0");
}

TEST_F(TLMNReferee, TheLastOneChoppedPaysForTheChainAsFarAsHeCan) {
  deal({"2h 3s", "4s 4c 5s 5c 6s 6c Ks", "7s 7c 7d 7h Kc", "9s 9c 9d 9h Kd"});
  play(0, "2h");
  EXPECT_EQ(play(1, "4s 4c 5s 5c 6s 6c"), "1 plays 4s 4c 5s 5c 6s 6c >2 1:20 0:-20");
  // The second chop passes the whole debt on: seat 1 pays 50 to the new chopper and another 20
  // that restores what seat 0 lost, 70 in all.
  EXPECT_EQ(play(2, "7s 7c 7d 7h"), "2 plays 7s 7c 7d 7h >3 2:50 1:-70 0:20");
  game->setChips(2, 65);
  // Seat 2 has only 65 left. The refund of 50 to seat 1 comes first, and the chopper gets the
  // remaining 15.
  EXPECT_EQ(play(3, "9s 9c 9d 9h"), "3 plays 9s 9c 9d 9h >0 3:15 2:-65 1:50");
}

TEST_F(TLMNReferee, FourPairsChopOutOfTurnUntilTheWaitEnds) {
  const char* fourPairs = "6s 6c 7s 7c 8s 8c 9s 9c";
  // Deals afresh on each call, so the three scenes below start alike: seat 1 has passed, but its
  // four pairs still give it a chance against the two.
  const auto twoFallsAfterAPass = [&] {
    deal({"3s 4s 5h", "6s 6c 7s 7c 8s 8c 9s 9c Ks", "2s 4h 5d"});
    play(0, "3s"), pass(1);
    EXPECT_EQ(play(2, "2s"), "1 may chop, 2 plays 2s >0");
  };

  twoFallsAfterAPass();
  // Three pairs are refused, as the seat has passed and only the four pairs may come out of turn.
  EXPECT_EQ(play(1, "6s 6c 7s 7c 8s 8c"), "");
  EXPECT_EQ(play(1, fourPairs), "1 plays 6s 6c 7s 7c 8s 8c 9s 9c >0 1:10 2:-10");
  EXPECT_EQ(pass(0), "0 passes >2");

  twoFallsAfterAPass();
  // No one is left to move, yet the round stays open while seat 1 can still chop. The turn is
  // nobody's until it does or the time runs out.
  EXPECT_EQ(pass(0), "0 passes >-1, wait");
  EXPECT_EQ(play(1, fourPairs), "1 plays 6s 6c 7s 7c 8s 8c 9s 9c >2 1:10 2:-10");
  EXPECT_EQ(pass(2), "2 passes >1*");

  twoFallsAfterAPass();
  pass(0);
  // The wait ends without a chop, so seat 2 wins the round with its two and the chance is gone.
  EXPECT_EQ(timeOut(), ">2*");
  EXPECT_EQ(play(1, fourPairs), "");
}

TEST_F(TLMNReferee, ALeaverPaysAtOnceAndTheLastOneLeftWins) {
  deal({"3s 9s", "4s 2h", "5s 2s"});
  play(0, "3s");
  EXPECT_EQ(leave(1), "forfeit 1:-60, 1 passes >2");
  EXPECT_EQ(leave(1), "");
  // Seat 0 has played a card and pays only the 20 of the last place. The last one left collects
  // both forfeits, 60 + 20 = 80, and whoever left later is placed higher.
  EXPECT_EQ(leave(0), "forfeit 0:-20, 2 passes >-1, end #2:0 #3:0 #1:80");
}

TEST_F(TLMNReferee, SomeHandsWinOnTheDeal) {
  using enum TLMNInstantWin;
  const std::tuple<const char*, bool, std::optional<TLMNInstantWin>> cases[] = {
      {"3s 4h 5s 6s 7s 8s 9s Ts Js Qs Ks As Ah", false, DRAGON_STRAIGHT},
      {"3s 3c 5s 6s 7s 8s 9s Ts Js Qs Ks As 2c", false, SAME_COLOR},
      {"4s 4h 5s 5h 6s 6h 7s 7h 8s 8h", false, FIVE_PAIR_SEQUENCE},
      {"4s 4h 4c 4d 6s 6h 8s 8h Ts Th Qs Qh As", false, SIX_PAIRS},
      {"2s 2c 2d 2h", false, FOUR_TWOS},
      {"3s 3c 3d 3h", true, FOUR_THREES},
      {"3s 3c 3d 3h", false, {}},
      {"3s 3c 4s 4c 5s 5c 6s 6c", true, FOUR_PAIRS_WITH_THREE_OF_SPADES},
      {"3s 3c 4s 4c 5s 5c", true, THREE_PAIRS_WITH_THREE_OF_SPADES},
      {"3h 3c 4s 4c 5s 5c", true, {}}};
  // Some wins count only in the first game: four threes give nothing without the flag, and the
  // pairs need the three of spades itself.
  for (const auto& [hand, isFirstGame, win] : cases) EXPECT_EQ(instantWinOf(cardsOf(hand), isFirstGame), win) << hand;

  deal({"3s", "2s 2c 2d 2h", "4s"});
  EXPECT_EQ(play(0, "3s"), "");
  // An instant win allows no moves. The result comes with the time-out, all ranks are 0, and each
  // loser pays 40.
  EXPECT_EQ(timeOut(), "end #0:-40 #1:80 #0:-40");
}

// Follows a game as a client would, from its events alone, and checks them against what it has seen.
struct Auditor {
  void pay(Payment payment) {
    chips[payment.seat] += payment.change;
    total += payment.change;
    EXPECT_GE(chips[payment.seat], 0);
  }
  void operator()(const Played& e) {
    // Only the lead of a round is tied to the seat on turn, since a chop may come from another
    // seat. Any other play must beat the table.
    EXPECT_TRUE(turn.isNewRound ? e.seat == turn.seat : TLMNUtilities::beats(e.cards, table));
    // The insertion fails for a card that was played before.
    for (CardId card : e.cards) EXPECT_TRUE(played.insert(card).second);
    table = e.cards;
    turn = e.next;
    if (!e.chop) return;
    pay(e.chop->chopper), pay(e.chop->victim);
    if (e.chop->refund) pay(*e.chop->refund);
  }
  void operator()(const Passed& e) { turn = e.next; }
  void operator()(const WaitEnded& e) { turn = e.next; }
  void operator()(const Forfeited& e) { pay(e.payment); }
  void operator()(const Ended& e) {
    std::set<int> ranks;
    for (const Result& result : e.results) {
      pay({result.seat, result.change});
      ranks.insert(result.rank);
    }
    // Forfeits leave the sum below zero during a game, and only the final results bring it back to
    // 0.
    EXPECT_EQ(total, 0);
    if (!e.instantWin) EXPECT_TRUE(ranks.size() == chips.size() && *ranks.begin() == 1);
  }
  void operator()(const auto&) {}

  std::map<int, Money> chips;
  Turn turn;
  Cards table;
  std::set<CardId> played;
  Money total = 0;
};

constexpr unsigned kBotGames = __has_feature(address_sanitizer) ? 100 : 1000;

TEST(TLMNBots, PlayLegallyToTheEndAndNoChipIsMadeOrOverdrawn) {
  for (unsigned seed = 0; seed < kBotGames && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    Cards deck(kDeckSize);
    std::iota(deck.begin(), deck.end(), 0);
    std::ranges::shuffle(deck, random);

    Auditor auditor;
    std::map<int, TLMNGame::Entrant> entrants;
    // Depending on the seed, four, three or two seats take part.
    for (int seat = seed % 3; seat < 4; ++seat) {
      // Stacks run from 0 to 199, so some players cannot pay what they lose and the payments have
      // to stop at zero.
      auditor.chips[seat] = random() % (20 * kBet);
      entrants[seat] = {Cards(deck.begin() + seat * 13, deck.begin() + seat * 13 + 13), auditor.chips[seat]};
    }
    // The last winner may be 4 or another number without a seat here, so the game must also open
    // without him.
    TLMNGame game({seed % 2 ? Counting : Ranked, kBet}, entrants, random() % 5);
    auditor.turn = game.turn();

    for (int moves = 0; !game.isOver(); ++moves) {
      ASSERT_LT(moves, 300);
      const int anyone = random() % 4;
      // The seat is picked blindly and may be empty or have no chance to chop. Such a try must
      // bring no events, and the code below then makes a regular move.
      Events events = random() % 60 == 0 ? game.leave(anyone) : game.play(anyone, game.chanceOf(anyone));
      // With nobody on turn only the clock can move the game on. Otherwise it strikes in one of
      // twenty moves.
      if (const int seat = game.turn().seat; events.empty() && (seat == kNobody || random() % 20 == 0)) {
        events = game.timeOut();
      } else if (events.empty()) {
        const Cards cards = chooseTLMNPlay(game);
        events = cards.empty() ? game.pass(seat) : game.play(seat, cards);
      }
      // A refused move brings no events, so this also catches a bot that chooses an illegal play.
      ASSERT_FALSE(events.empty());
      for (const Event& event : events) std::visit(auditor, event);
      EXPECT_EQ(auditor.turn, game.turn());
    }
  }
}

TEST_F(TLMNReferee, BotsPlaySensibly) {
  const char* rest = " 8d 8h Jd Jh";
  for (const auto& [lead, hand, choice] : {std::tuple{"3h", "4s 5s 6s 9c Kc", "9c"},
                                           {"3h", "4s 5s 6s 7s 8s", "4s"},
                                           {"9h", "4s 4c 6s 6c 2s", ""},
                                           {"Ah", "4s 4c 6s 6c 2s", "2s"},
                                           {"2s", "7s 7c 7d 7h 2h", "7s 7c 7d 7h"},
                                           {"9h", "3s 4s 9s Ts Js Qs", "Qs"}}) {
    // The temporary text behind qPrintable lives until the end of this statement, by which time
    // deal has read it.
    deal({qPrintable(QString(lead) + rest + " 5h"), hand});
    play(0, lead);
    // The choices keep combinations whole: 9c goes before a card of the straight 4s 5s 6s, and Qs
    // leaves 9s Ts Js intact. The two is held back against a nine but spent on an ace.
    EXPECT_EQ(namesOf(chooseTLMNPlay(*game)), choice) << hand << " on " << lead;
  }
  deal({"3s 4c 5d 9s 9h Kh", "6s 7s"});
  EXPECT_EQ(namesOf(chooseTLMNPlay(*game)), "3s 4c 5d");
  deal({"3s 9h Kh", "6s"});
  // The opponent has one card left, so the bot leads its highest single instead of its lowest.
  EXPECT_EQ(namesOf(chooseTLMNPlay(*game)), "Kh");
}

}  // namespace
}  // namespace veska::standin
