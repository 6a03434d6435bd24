/*
 * Parses the server's delimited result strings and checks that a bad record or card is dropped
 * without losing its valid neighbours, then checks picture lookup and the gathering of special
 * cards.
 */
#include "rooms/tlmn/TLMNResultInfo.h"

#include <gmock/gmock.h>

#include "support/CardNames.h"

namespace veska {
namespace {

using enum TLMNSpecialCard;
using testing::ElementsAre;

TEST(TLMNResultInfo, BadEntriesAndCardsAreLeftOut) {
  EXPECT_THAT(TLMNResultInfo::parseList("7#1#9000000000##$$x#2#5##$8#2$9#4#-300#17,,99,4#1_52_-1_x_40_1"),
              ElementsAre(TLMNResultInfo{7, 1, 9'000'000'000, {}, {}},
                          TLMNResultInfo{9, 4, -300, {BLACK_TWO, FOUR_OF_A_KIND}, {1, 40}}));
  EXPECT_THAT(TLMNImmediateWin::parseList("7#8$9$#3"), ElementsAre(TLMNImmediateWin{7, 8}));
  EXPECT_THAT(TLMNMoneyChange::parseList("7#500#9#-500"),
              ElementsAre(TLMNMoneyChange{7, 500}, TLMNMoneyChange{9, -500}));
  // An unreadable amount drops its id as well, so 9 still pairs with -500; the trailing 3 has no
  // amount.
  EXPECT_THAT(TLMNMoneyChange::parseList("7#x#9#-500#3"), ElementsAre(TLMNMoneyChange{9, -500}));
}

TEST(TLMNResultInfo, OnlyKnownInstantWinsHaveAPicture) {
  // Pictures do not follow code order: 7 gives 1, but 8 gives 0.
  const std::pair<int, std::optional<int>> cases[] = {{6, {}}, {7, 1}, {8, 0}, {14, 6}, {15, {}}};
  for (const auto& [code, picture] : cases) EXPECT_EQ(TLMNImmediateWin{.code = code}.picture(), picture) << code;
}

TEST(TLMNResultInfo, SpecialCardsFollowTheCodesAndTwosCountOnce) {
  // BLACK_TWO already brings both twos, so RED_TWO adds none. 5s and 5c appear twice, once per
  // combination.
  EXPECT_EQ(namesOf(GetSpecialCardsList(cardsOf("3s 3c 4s 4c 5s 5c 5d 5h 9s 2s 2h"),
                                        {BLACK_TWO, FOUR_OF_A_KIND, RED_TWO, THREE_PAIR_SEQUENCE, FOUR_PAIR_SEQUENCE})),
            "2s 2h 5s 5c 5d 5h 3s 3c 4s 4c 5s 5c");
}

}  // namespace
}  // namespace veska
