/*
 * Pins the rules of the Phom card game at two levels. Hand-written tables check melds, gains,
 * record parsing and the arranging of a hand, and then 300 complete games are played on shuffled
 * decks. In those games the current step decides which move is made, and the final hands are
 * checked once play is over.
 */
#include <gmock/gmock.h>

#include "standin/frame/Chance.h"
#include "standin/rooms/phom/PhomGame.h"
#include "support/CardNames.h"

namespace veska {
namespace {

using namespace standin::phom;
using standin::PhomGame;

TEST(PhomRules, Melds) {
  for (const char* meld : {"5h 3h 4h", "Ac 2c 3c", "2s 2c 2d", "9s 9c 9d 9h"})
    EXPECT_TRUE(PhomUtil::IsMeld(cardsOf(meld))) << meld;
  // The ace ranks low only: Ac 2c 3c passes above, while Qs Ks As fails. A repeated card breaks a
  // run, and a set takes no card of another rank.
  for (const char* other : {"", "2s 2c", "3h 4h 5d", "Qs Ks As", "Qs Ks Ac", "3h 4h 4h 5h", "2s 2c 2d 3d"})
    EXPECT_FALSE(PhomUtil::IsMeld(cardsOf(other))) << other;
}

TEST(PhomRules, AnEatsGainRoundsTiesToEven) {
  // The gain is 95% of the price, with halves going to the even number: 9.5 becomes 10, but 28.5
  // becomes 28.
  for (const auto& [price, gain] : {std::pair{1000, 950}, {10, 10}, {30, 28}})
    EXPECT_EQ(PhomUtil::eatGain(price), gain);
}

TEST(PhomRules, MalformedRecordsAreRefused) {
  // The third and fourth fields come out swapped, the first adds nothing, and id 52 is dropped.
  EXPECT_EQ(PhomUtil::ToCombination("0_1_99#3_4_5#6_7_8#0_13_26#9#52_10")->GetSortedCards(),
            (Cards{3, 4, 5, 0, 13, 26, 6, 7, 8, 9, 10}));
  EXPECT_FALSE(PhomUtil::ToCombination("##"));
  EXPECT_FALSE(PhomUtil::ConvertStringToSentGroups("2;1;;1_2_3;:x;;;;"));
  EXPECT_TRUE(PhomUtil::ConvertStringToSlots("$$")->empty());
  EXPECT_TRUE(PhomUtil::ConvertStringToSlots("1|a|A|5|p|TRUE|7|9||||||False|0")->front().IsWin);
  for (const char* record :
       {"1|a|A|5|p|yes|7|9||||||false|0", "1|a|A|5|p|true|7|9||||||false", "1|a|A|5|p|true|7|9||||||false|x"})
    EXPECT_FALSE(PhomUtil::ConvertStringToSlots(record)) << record;

  EXPECT_EQ(PhomUtil::ToCards("13_-1_99_0"), (Cards{13, 0})) << "an id of no card is skipped";
  for (const char* list : {"3_x_5", "3__5", "3_5_", "7.5"})
    EXPECT_THROW(PhomUtil::ToCards(list), protocol::ProtocolError) << list;
  // A bad card id throws even inside a larger record, whereas a wrong shape or flag gives an empty
  // result.
  EXPECT_THROW(PhomUtil::ToCombination("0_1_2#3_x_5####"), protocol::ProtocolError);
  EXPECT_THROW(PhomUtil::ConvertStringToSlots("1|a|A|5|p|true|7|9||3_x||||false|0"), protocol::ProtocolError);
}

TEST(PhomRules, TheStandInArrangesAHand) {
  struct Case {
    const char *hand, *eaten, *loose;
  };
  // An eaten card must end up in a meld, so eating 7s forces the three sevens and frees 8d 9d. Two
  // eaten cards cannot share a run, which rules out the last hand.
  for (const auto& [hand, eaten, loose] : {Case{"7s 7c 7d 8d 9d Kh", "", "7s 7c Kh"},
                                           {"7s 7c 7d 8d 9d Kh", "7s", "8d 9d Kh"},
                                           {"7s 7c 7d 7h 8d 9d", "", ""},
                                           {"4s 5s 6s 7s 8s", "4s 8s", "impossible"}}) {
    const auto arranged = arrange(cardsOf(hand), cardsOf(eaten));
    EXPECT_EQ(arranged ? namesOf(looseCards(*arranged)) : "impossible", loose) << hand;
  }
}

// With careless lay-downs and players who walk away, too.
TEST(PhomRules, EveryRandomGameEndsWithoutLosingACard) {
  standin::Chance chance(1);
  for (int attempt = 0; attempt < 300; ++attempt) {
    Cards deck(kDeckSize);
    std::iota(deck.begin(), deck.end(), 0);
    chance.shuffle(deck);
    std::map<int, Cards> hands;
    for (int seat = 0; seat < 2 + attempt % 3; ++seat, deck.resize(deck.size() - 9))
      hands[seat] = Cards(deck.end() - 9, deck.end());

    PhomGame game(hands, deck, 1);
    using enum PhomGame::Step;
    // ASSERT leaves the test on a refused move; EXPECT would let this loop retry it forever.
    while (game.step() != Over) {
      const Combination hand = game.current().arranged();
      if (chance.oneIn(80))
        game.leave(game.after(chance.range(0, 4)));
      else if (game.step() == Take)
        ASSERT_TRUE(game.recommendedEat().empty() ? game.draw().has_value()
                                                  : game.eat(game.recommendedEat()).has_value());
      else if (game.step() == LayDown)
        ASSERT_TRUE(game.layDown(without(hand.All, {chance.pick(hand.All)})));
      else if (game.step() == Send)
        ASSERT_TRUE(game.send(hand.All));
      else
        ASSERT_TRUE(game.discard(looseCards(hand).at(0)));
    }

    Cards seen;
    for (const auto& [seat, hand] : game.hands()) {
      seen = joined({seen, hand.cards, hand.discards, joined(hand.laidDown)});
      EXPECT_LE(hand.discards.size(), 4u);
      EXPECT_TRUE(std::ranges::all_of(hand.laidDown, PhomUtil::IsMeld));
    }
    EXPECT_EQ(validCards(seen), seen);
    // Up to four cards fewer than nine per seat are tolerated, so three seats need at least 23.
    EXPECT_GE(seen.size() + 4, 9 * game.hands().size());
    EXPECT_EQ(game.outcomes().size(), game.hands().size());
  }
}

}  // namespace
}  // namespace veska
