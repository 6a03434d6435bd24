/*
 * Checks hand ranking, bet prices, round ends and pot sharing in Xi To and Lieng with fixed cases,
 * then lets bots play random hands to the end. A StudPot counts an ante from each seat, and
 * beginRound names the seat that acts first. From there check, bet and fold move the turn on until
 * it is kNobody, and share splits the pot by hand strength.
 */
#include <gmock/gmock.h>

#include "standin/rooms/xito/StudBot.h"
#include "standin/rooms/xito/StudHands.h"
#include "support/CardNames.h"

namespace veska::standin {
namespace {

using enum XTAction;
using Game = StudPot::Game;
using testing::ElementsAre, testing::Pair;

constexpr Money kBet = 100;
constexpr Money kRich = 1'000'000;

// Compares neighbours only, which orders the whole list because < carries over from pair to pair.
// The comparison is strict, so two hands of equal strength fail as well.
void expectRising(HandStrength (*strength)(const Cards&), const QStringList& hands) {
  for (qsizetype index = 1; index < hands.size(); ++index) {
    EXPECT_LT(strength(cardsOf(hands[index - 1])), strength(cardsOf(hands[index]))) << hands[index].toStdString();
  }
}

TEST(StudRules, HandsRankInOrder) {
  expectRising(xiToStrength, {"Ah 2s 3s 4s 5s", "As Kd 9c 4s 3s", "Ah Kc 9d 4c 3c", "2s 2c Ah Kh Qh", "3s 3c 4h 5h 6d",
                              "3d 3h 4s 5s 6c", "9s 9c 2h 2d As", "9d 9h 3h 3d 4s", "2s 2c 2d 3s 4s", "2s 3c 4d 5s 6s",
                              "Ts Jc Qd Ks As", "2s 3s 4s 5s 7s", "2s 2c 2d As Ac", "3s 3c 3d 2s 2c", "2s 2c 2d 2h 3s",
                              "2s 3s 4s 5s 6s"});
  expectRising(liengStrength, {"Ks Qc Ts", "Ks Ac 2s", "Ah 2s 4s", "2d 5s Ks", "Ad 6s Kc", "4s 5c Ks", "Js Jc Qs",
                               "Ad 2d 3s", "2s 3s 4s", "Js Qs Kd", "Qs Ks Ah", "Qc Kc Ad", "2s 2c 2d", "As Ac Ah"});
  // A hand without a pattern is labelled with the last digit of its points: 8 + 9 and nothing for
  // the king make 17, hence "7".
  for (const auto& [hand, label] :
       {std::pair{"9s 9c 9d", "sap"}, {"Js Qc Kd", "lieng"}, {"Js Kc Kd", "anh"}, {"8s 9c Kd", "7"}}) {
    EXPECT_EQ(liengLabel(cardsOf(hand)), label);
  }
}

TEST(StudRules, WhatARaiseCostsAfterABet) {
  struct Case {
    Game game;
    XTAction code;
    Money chips, amount;
    XTAction told;
  };
  // Six antes and a bet of 200 make a pot of 800.
  for (const Case& c : {Case{Game::XiTo, Raise, kRich, 200, Raise},
                        {Game::XiTo, RaiseMulti2, kRich, 400, RaiseMulti2},
                        {Game::XiTo, RaisePart4, kRich, 400, RaisePart4},
                        {Game::XiTo, RaisePart2, kRich, 600, RaisePart2},
                        {Game::XiTo, RaiseMulti2, 150, 150, Raise},
                        {Game::Lieng, RaisePart4, kRich, 800, RaisePart4},
                        {Game::Lieng, RaisePart2, kRich, 1600, RaisePart2},
                        {Game::Lieng, RaiseAll, 777, 777, RaiseAll}}) {
    StudPot pot(c.game, kBet, {{0, kRich}, {1, kRich}, {2, kRich}, {3, kRich}, {4, kRich}, {5, kRich}});
    pot.beginRound(0);
    pot.bet(RaiseMulti2, kRich);
    // A Xi To price includes the 200 needed to match: RaisePart4 costs 200 + 800 / 4 = 400 and
    // RaisePart2 costs 200 + 800 / 2 = 600. A stack of 150 cannot pay the 400 of RaiseMulti2, so
    // all of it goes in and the move is told as a plain Raise.
    const StudPot::Bet bet = pot.bet(c.code, c.chips);
    EXPECT_EQ(std::pair(bet.amount, bet.code), std::pair(c.amount, c.told));
  }
}

TEST(StudRules, ARoundEndsWhenAllHaveMatchedAndXiToAllowsOneRaiseEach) {
  StudPot pot(Game::XiTo, kBet, {{0, kRich}, {2, kRich}, {4, kRich}});
  pot.beginRound(4);
  pot.check();
  EXPECT_EQ(pot.turn(), 0);
  EXPECT_FALSE(pot.mayCheck());
  pot.bet(Raise, kRich);
  pot.bet(RaiseMulti2, kRich);
  pot.fold(4);
  // Seat 0 has raised once already, so even RaiseAll with a full stack only pays the 100 it is
  // behind seat 2.
  EXPECT_EQ(pot.bet(RaiseAll, kRich).amount, kBet);
  EXPECT_EQ(pot.turn(), XTConst::kNobody);
}

TEST(StudRules, AShortStackWinsOnlyWhatItMatched) {
  StudPot pot(Game::Lieng, kBet, {{0, 300}, {1, 1000}, {2, 5000}, {3, kRich}});
  pot.beginRound(0);
  for (const Money chips : {200, 900, 4900}) pot.bet(RaiseAll, chips);
  pot.fold(3);
  // With the antes the seats have paid 300, 1000, 5000 and 100. Seat 0 takes up to 300 from each,
  // 3 * 300 + 100 = 1000, seat 1 then takes 2 * 700 = 1400, and seat 2 gets its unmatched 4000
  // back. Seat 3 holds the best hand but folded.
  EXPECT_THAT(pot.share({{0, {3}}, {1, {2}}, {2, {1}}}),
              ElementsAre(Pair(0, 1000), Pair(1, 1400), Pair(2, 4000), Pair(3, 0)));
}

TEST(StudRules, BotsFinishEveryHandWithLegalMovesAndNoChipIsLost) {
  Chance chance(7);
  for (int hand = 0; hand < 500; ++hand) {
    std::map<int, Money> chips;
    std::map<int, HandStrength> hands;
    for (int seat = chance.range(1, 6); seat >= 0; --seat) {
      chips[seat] = chance.range(kBet, 30 * kBet);
      // The seat number as second element keeps any two strengths from being equal.
      hands[seat] = {chance.range(0, 100), seat};
    }
    StudPot pot(hand % 2 ? Game::XiTo : Game::Lieng, kBet, chips);
    for (int round = 0; round < 3; ++round) {
      // The round number serves as the opening seat, which may have folded by then, so the pot has
      // to find the next seat that can act.
      pot.beginRound(round);
      for (int moves = 0; pot.turn() != XTConst::kNobody; ++moves) {
        ASSERT_LT(moves, 100);
        const int seat = pot.turn();
        const XTAction move = chooseStudMove(pot, kBet, hands[seat].front() / 100.0, chance);
        ASSERT_TRUE(move != Check || pot.mayCheck());
        // The cast discards the Bet that bet returns, because all branches of the conditional must
        // be void.
        move == Check  ? pot.check()
        : move == Fold ? pot.fold(seat)
                       : void(pot.bet(move, chips[seat] - pot.paidBy(seat)));
      }
    }
    Money paidOut = 0;
    for (const auto& [seat, taken] : pot.share(hands)) paidOut += taken;
    ASSERT_EQ(paidOut, pot.total());
  }
}

}  // namespace
}  // namespace veska::standin
