/*
 * Holds the row and hand rules of MBUtils to known answers in two ways. Exhaustive tests type each
 * possible row of three or five cards and compare the tallies with combinatorial counts. Table
 * tests spell hands as card names, turn them into CardInfos and check row order, arrangement and
 * instant wins.
 */
#include "rooms/maubinh/MBUtils.h"

#include <gmock/gmock.h>

#include "support/CardNames.h"
#include "support/EveryHand.h"

namespace veska {
namespace {

using testing::ElementsAre;

CardInfos infos(const char* names) { return cardInfos(cardsOf(names)); }

std::array<int, 11> countRowTypes(std::size_t size) {
  std::array<int, 11> counts{};
  // The type's numeric value is the index, so the enum must stay within 0 to 10 and keep its
  // order, or the expected lists below shift.
  forEveryHand(size, [&](const CardInfos& row) { ++counts[static_cast<int>(MBUtils::getTypeRow(row))]; });
  return counts;
}

TEST(MBUtils, EveryFiveCardRowIsTypedAsOftenAsItShouldBe) {
  if (!kCanVisitEveryFiveCardHand) GTEST_SKIP();
  // The counts add up to 2,598,960, the number of five-card hands. Flushes, for example, are 4 ×
  // (1,287 − 10) = 5,108, as the 40 straight flushes fall in the last three types.
  EXPECT_THAT(countRowTypes(5),
              ElementsAre(1'302'540, 1'098'240, 123'552, 54'912, 10'200, 5'108, 3'744, 624, 32, 4, 4));
}

TEST(MBUtils, ThreeCardsRunOrMatchSuitOnlyForAnInstantWin) {
  EXPECT_THAT(countRowTypes(3), ElementsAre(18'304, 3'744, 0, 52, 0, 0, 0, 0, 0, 0, 0));
  int straights = 0;
  int flushes = 0;
  forEveryHand(3, [&](CardInfos row) {
    SortCardsList(row);
    straights += MBUtils::isMiniStraight(row);
    flushes += MBUtils::isMiniFlush(row);
  });
  // Twelve runs, with the ace both low and high, times 4 × 4 × 4 suits; suited runs count here and
  // among the flushes.
  EXPECT_EQ(straights, 768);
  EXPECT_EQ(flushes, 1'144);
}

TEST(MBUtils, RowsRankInThisOrder) {
  const std::vector<const char*> ascending = {
      "Ks 9h 7d",       "Kh 9s 7c 3s 2s", "Js Qh Ks As 2s", "2s 2h As Kd Qd", "Qs Qh 4d 3c 2c", "Qs Qh 5d",
      "Qc Qd 5s 3c 2c", "Qs Qh Js Jh As", "Ks Kh 4s 4h 2s", "Ks Kh 4s 4h 7s", "Kc Kd 4c 4d 9s", "Ks Kh 4s 4h As",
      "Ks Kh 5s 5h 2s", "3s 3h 3d As Ks", "4s 4h 4d",       "2s 3h 4s 5s 6s", "9s Th Js Qs Ks", "As 2h 3s 4s 5s",
      "Ts Jh Qs Ks As", "Kh 9h 7h 4h 2h", "Ks 9s 7s 4s 3s", "Qs Qh Qd As Ah", "Ks Kh Kd 2s 2h", "2s 2c 2d 2h As",
      "3s 3c 3d 3h 4s", "2h 3h 4h 5h 6h", "9s Ts Js Qs Ks", "As 2s 3s 4s 5s", "Ts Js Qs Ks As"};
  for (std::size_t a = 0; a < ascending.size(); ++a) {
    for (std::size_t b = 0; b < ascending.size(); ++b) {
      // Gives 1, 0 or -1, so each pair is checked in both orders and each row ties with itself.
      EXPECT_EQ(MBUtils::compare(infos(ascending[a]), infos(ascending[b])), (a > b) - (a < b))
          << ascending[a] << " against " << ascending[b];
    }
  }
}

TEST(MBUtils, NoRowMayOutrankTheOneBeforeIt) {
  // Rows are five, five and three cards. Equal rows pass, as with the two nines here; a seven in
  // the first row loses to the second row's nine.
  for (const auto& [hand, valid] : {std::pair{"Ks Kh 4s 4h 9s  Kc Kd 4c 4d 9h  As Ah 2s", true},
                                    {"Ks Kh 4s 4h 7s  Kc Kd 4c 4d 9h  As Ah 2s", false},
                                    {"Ks Kh 4s 4h 9s  Qc Qd 4c 5d 9h  As Ah 2s", false},
                                    {"Ks Kh 4s 4h 9s", false}}) {
    EXPECT_EQ(MBUtils::isValidArrangement(infos(hand)), valid) << hand;
  }
}

TEST(MBUtils, TheStrongestInstantWinCounts) {
  using enum MBTypeImmediate;
  // Order matters for three straights: swapping the 9s and As leaves no win. Two fours of a kind
  // count as four pairs, but three with an odd ace win nothing.
  for (const auto& [hand, win] : {std::pair{"As 2s 3s 4s 5s  6s 7s 8s 9s Ts  Js Qs Ks", DRAGON_ROYALE_FLUSH},
                                  {"2s 2c 2d 5s 5c  5d 8s 8c 8d Js  Jc Jd Ah", FOUR_THREE_OF_A_KIND},
                                  {"2s 2c 2d 5s 5c  5d 8s 8c 8d Js  Jc Jd Jh", NONE},
                                  {"Ac 2s 3s 4s 5s  6s 7s 8s 9s Ts  Js Qs Ks", SAME_COLOR},
                                  {"Ah 2s 3s 4s 5s  6s 7s 8s 9s Ts  Js Qs Ks", DRAGON_STRAIGHT},
                                  {"2s 2c 4s 4c 6d  6h 8s 8c Td Th  Qs Qc Qd", FIVE_PAIRS_AND_ONE_THREE_OF_A_KIND},
                                  {"2s 2c 2d 2h 6d  6h 6s 6c Td Th  Qs Qc Qd", FIVE_PAIRS_AND_ONE_THREE_OF_A_KIND},
                                  {"2d 2h 4d 4h 6d  6h 8d 8h Td Th  Qd Qh As", SIX_PAIRS},
                                  {"2s 2c 2d 2h 6d  6h 6s 6c Td Th  Qs Qc Ad", SIX_PAIRS},
                                  {"2s 2c 2d 2h 6d  6h 6s 6c Td Th  Ts Tc Ad", NONE},
                                  {"5s 4h 3s 2s As  5h 6h 7s 8d 9s  Ah 3d 2c", THREE_STRAIGHT},
                                  {"5s 4h 3s 2s 9s  5h 6h 7s 8d As  Ah 3d 2c", NONE},
                                  {"2s 4s 6s 8s Ts  2h 5h 7h 9h Jh  2d 9d Kd", THREE_FLUSH},
                                  {"2d 4h 6d 8d Td  2h 5h 7h 9h Jh  2s 9d Kd", TWELVE_OF_RED_AND_ONE_BLACK},
                                  {"2c 4s 6c 8c Tc  2s 5s 7s 9s Js  2h 9c Kc", TWELVE_OF_BLACK_AND_ONE_RED},
                                  {"2s 3s 4s 5s 6s  7s 8s 9s Ts Js  Qs Ks", NONE}}) {
    EXPECT_EQ(MBUtils::getTypeImmediateWin(infos(hand)), win) << hand;
  }
}

}  // namespace
}  // namespace veska
