/*
 * Checks how a Xì tố hand is typed and which of its cards light up to show why. Examples in
 * shuffled order come first, with each lit card marked at the place where it lies. The types are
 * then counted over every five-card hand, which catches mistakes that the examples do not touch.
 */
#include "rooms/xito/XTUtils.h"

#include <gmock/gmock.h>

#include "support/CardNames.h"
#include "support/EveryHand.h"

namespace veska {
namespace {

using enum XTType;

TEST(XTUtils, TypesAHandAndLightsItsCardsWhereTheyLie) {
  // The ace is only high: A 2 3 4 5 counts as a high card, or as a flush in one suit. Only the
  // cards that make the type light up, so a fifth card beside four of a kind stays dark. There are
  // five marks even for an empty hand, and a sixth card is ignored: Jc lights up, not the As after
  // it.
  for (const auto& [cards, type, expected] : {std::tuple{"3s 2h As 5d 4c", HIGH_CARD, "..*.."},
                                              {"Ks 7h 2s 9d 7c", PAIR, ".*..*"},
                                              {"Ks 7h 2s Kd 7c", TWO_PAIRS, "**.**"},
                                              {"7s Kh 7h 2d 7c", THREE_OF_A_KIND, "*.*.*"},
                                              {"As Th Qs Jd Kc", STRAIGHT, "*****"},
                                              {"3s 2s As 5s 4s", FLUSH, "*****"},
                                              {"7s Kh 7h Kd 7c", FULL_HOUSE, "*****"},
                                              {"Kh 7s 7h 7d 7c", FOUR_OF_A_KIND, ".****"},
                                              {"7s Kh 7h 7d 7c", FOUR_OF_A_KIND, "*.***"},
                                              {"Ah Th Qh Jh Kh", STRAIGHT_FLUSH, "*****"},
                                              {"3h 4h 5h", HIGH_CARD, "..*.."},
                                              {"3h 9s 5d Jc 7h As", HIGH_CARD, "...*."},
                                              {"", HIGH_CARD, "....."}}) {
    const CardInfos hand = cardInfos(cardsOf(cards));
    EXPECT_EQ(XTUtils::getCardsType(hand), type) << cards;
    std::string marks;
    for (bool lit : XTUtils::GetIndexSuccess(type, hand)) marks += lit ? '*' : '.';
    EXPECT_EQ(marks, expected) << cards;
  }
}

TEST(XTUtils, EveryHandIsTypedAsOftenAsItShouldBe) {
  if (!kCanVisitEveryFiveCardHand) GTEST_SKIP();
  // The type's value is the index, so the values must run from 0 for a high card to 8 for a
  // straight flush.
  std::array<int, 9> counts{};
  forEveryHand(5, [&](const CardInfos& hand) { ++counts[static_cast<int>(XTUtils::getCardsType(hand))]; });
  // The counts add up to 2598960, all hands of five from 52 cards. With no straight from the ace
  // up to five there are nine runs: 9 x (4^5 - 4) = 9180 straights and 9 x 4 = 36 straight
  // flushes.
  EXPECT_THAT(counts, testing::ElementsAre(1'303'560, 1'098'240, 123'552, 54'912, 9'180, 5'112, 3'744, 624, 36));
}

}  // namespace
}  // namespace veska
