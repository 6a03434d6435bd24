/*
 * Runs the card rules and the searches for combinations over tables of hands written as text.
 * cardsOf turns names such as "3s 3h" into cards and namesOf turns results back into text, so
 * results are compared card by card in order. The rules are taken in three steps: what a set of
 * cards is, whether it may go on what lies on the table, and in which order a permitted selection
 * is sent. The searches are then checked for which cards they pick and how the order of their
 * input shapes the answer.
 */
#include "rooms/tlmn/TLMNUtilities.h"

#include <gmock/gmock.h>

#include "support/CardNames.h"

namespace veska {
namespace {

using namespace TLMNUtilities;
using enum TLMNCardType;

// Writes each list as one string and keeps the order of the lists and of the cards within them, so
// a comparison with the result also fixes the order in which a search yields its finds.
QStringList namesOfEach(const std::vector<Cards>& lists) {
  QStringList names;
  for (const Cards& cards : lists) names << namesOf(cards);
  return names;
}

TEST(TLMNRules, TypesCombinationsInAnyOrder) {
  // Only the first row names its type; the braced rows after it are converted to that pair. A two
  // is refused at either end of a straight ("Ks As 2s", "2s 3s 4s") yet counts as a pair in "2s Ks
  // As Kh Ah 2h". Two pairs in a row are no combination, three and four are, and five are again
  // none.
  for (const auto& [cards, type] : {std::pair{"", NONE},
                                    {"2h", SINGLE},
                                    {"8h 8s", PAIR},
                                    {"8h 9h", NONE},
                                    {"Ks Kh Kd", THREE_OF_A_KIND},
                                    {"Ah Qs Kd", STRAIGHT},
                                    {"3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks Ah", STRAIGHT},
                                    {"3s 4s 9s", NONE},
                                    {"Ks As 2s", NONE},
                                    {"2s 3s 4s", NONE},
                                    {"3s 4s 4h 5s", NONE},
                                    {"7s 7c 7d 7h", FOUR_OF_A_KIND},
                                    {"3s 3h 4s 4h", NONE},
                                    {"2s Ks As Kh Ah 2h", THREE_PAIR_SEQUENCE},
                                    {"3s 3h 4s 4h 6s 6h", NONE},
                                    {"3s 3h 4s 4h 5s 5h 6s 6h", FOUR_PAIR_SEQUENCE},
                                    {"3s 3h 4s 4h 5s 5h 6s 6h 7s 7h", NONE}}) {
    EXPECT_EQ(GetCardType(cardsOf(cards)), type) << cards;
  }
}

TEST(TLMNRules, WhatBeatsWhat) {
  const char* threePairs = "3s 3c 4s 4c 5s 5c";
  const char* four = "7s 7c 7d 7h";
  const char* fourPairs = "8s 8c 9s 9c Ts Tc Js Jc";
  // Between equal types the highest card decides, by suit if the ranks tie: 4s 5s 6h beats 4h 5h
  // 6d through 6h over 6d alone. The special hands differ in reach: three pairs beat a single two,
  // four of a kind also a pair of twos, and four pairs beat both of those hands as well. None of
  // them gains anything against aces.
  for (const auto& [play, table, expected] : {std::tuple{"5h", "5d", true},
                                              {"5d", "5h", false},
                                              {"2s", "Ah", true},
                                              {"8h 8s", "8d 8c", true},
                                              {"9h 9s", "3s", false},
                                              {"4s 5s 6h", "4h 5h 6d", true},
                                              {"8s 9s Ts Js", "4h 5h 6d", false},
                                              {threePairs, "2h", true},
                                              {four, "2h", true},
                                              {fourPairs, "2h", true},
                                              {four, "Ah", false},
                                              {threePairs, "2s 2h", false},
                                              {four, "2s 2h", true},
                                              {fourPairs, "2s 2h", true},
                                              {fourPairs, "As Ah", false},
                                              {fourPairs, "2s 2c 2h", false},
                                              {"3d 3h 4d 4h 5d 5h", threePairs, true},
                                              {four, threePairs, true},
                                              {fourPairs, threePairs, true},
                                              {threePairs, four, false},
                                              {fourPairs, four, true},
                                              {"As Ac Ad Ah", fourPairs, false},
                                              {"3s", "", false},
                                              {"", "3s 9h", false}}) {
    Cards selection = cardsOf(play);
    // The same cards serve as hand and as selection, so holding them is never the question here.
    // With both flags off no round is being opened, which is why even "3s" is refused on an empty
    // table.
    EXPECT_EQ(CheckSendAbility(selection, cardsOf(table), selection, false, false), expected)
        << play << " on " << table;
  }
}

TEST(TLMNRules, OpeningARoundAndTheOrderInWhichCardsAreSent) {
  const Cards hand = cardsOf("2s 6h 5d 4c 3h 3c");
  // Outside the first game a tapped pair goes out as tapped, "3h 3c", while a straight is put in
  // order: "6h 4c 5d" becomes "4c 5d 6h". In the first game the pair is ordered too, and the play
  // must hold 3c, the lowest card of this hand. A refused selection keeps its tapped order.
  for (const auto& [tapped, isFirstGame, allowed, sent] : {std::tuple{"3h 3c", false, true, "3h 3c"},
                                                           {"6h 4c 5d", false, true, "4c 5d 6h"},
                                                           {"6h 4c", false, false, "6h 4c"},
                                                           {"3h 3c", true, true, "3c 3h"},
                                                           {"5d 4c 3c", true, true, "3c 4c 5d"},
                                                           {"3h", true, false, "3h"},
                                                           {"3c 5d", true, false, "3c 5d"},
                                                           {"", true, false, ""}}) {
    Cards selection = cardsOf(tapped);
    // The "2h" left on the table outside the first game shows that whoever opens a round need not
    // beat the old cards: a pair and a straight are both allowed over it.
    EXPECT_EQ(CheckSendAbility(hand, cardsOf(isFirstGame ? "" : "2h"), selection, true, isFirstGame), allowed)
        << tapped;
    // The call rewrites the selection it is given, so this reads the order in which the cards
    // would leave the hand.
    EXPECT_EQ(namesOf(selection), sent);
  }
}

TEST(TLMNFinders, FollowTheOrderOfTheirInput) {
  // The finds keep the order of the input and drop what does not fit, such as the third king in
  // "Kh Ks Kc As Ac 2s 2c". For three pairs that order also sets the length: sorted input stops at
  // 5s 5c, whereas with the fours before the threes all eight cards come back.
  const std::tuple<Cards (*)(const Cards&), const char*, const char*> cases[] = {
      {FindFourOfAKind, "7s 7c 7d 8s", ""},
      {FindFourOfAKind, "9h 7s 9s 9c 9d", "9h 9s 9c 9d"},
      {FindTwo, "2h As 2s", "2h 2s"},
      {FindThreePairInSequence, "3s 3c 4s 4c 5s 5c 6s 6c", "3s 3c 4s 4c 5s 5c"},
      {FindThreePairInSequence, "4s 4c 3s 3c 5s 5c 6s 6c", "4s 4c 3s 3c 5s 5c 6s 6c"},
      {FindThreePairInSequence, "Kh Ks Kc As Ac 2s 2c", "Kh Ks As Ac 2s 2c"},
      {FindFourPairInSequence, "3s 3c 4s 4c 5s 5c 6s", ""},
      {FindFourPairInSequence, "3s 3c 4s 4c 5s 5c 6s 6c 9s", "3s 3c 4s 4c 5s 5c 6s 6c"}};
  for (const auto& [find, hand, found] : cases) EXPECT_EQ(namesOf(find(cardsOf(hand))), found) << hand;

  // The list expected holds three equal entries: with three fives in hand the same sequence is
  // yielded three times, and 5h is in none of them.
  EXPECT_EQ(namesOfEach(GetAllPairSequence(cardsOf("5s 5c 5h 6s 6c 7s 7c"), 3)), QStringList(3, "5s 5c 6s 6c 7s 7c"));
}

TEST(TLMNFinders, StraightsStartFromTheHighestSuitsAndPassOverSomeMixes) {
  // One three, two fours and two fives make 1 x 2 x 2 = 4 straights. The hearts come first, and
  // the last card changes fastest.
  EXPECT_EQ(namesOfEach(GetAllStraight(cardsOf("3s 4s 4h 5s 5h"), 3)),
            QStringList({"3s 4h 5h", "3s 4h 5s", "3s 4s 5h", "3s 4s 5s"}));
  EXPECT_TRUE(GetAllStraight(cardsOf("Qs Ks As 2s"), 4).empty());

  // All mixes of suits would be 1 x 2 x 3 x 2 = 12 straights from 3s. The search yields 11, and 3s
  // 4s 5c 6h is the mix it passes over.
  const QStringList straights = namesOfEach(getStraight(cardsOf("3s 4s 4h 5s 5c 5h 6s 6h"), cardOf("3s"), 4));
  EXPECT_EQ(straights.size(), 11);
  EXPECT_FALSE(straights.contains("3s 4s 5c 6h"));
}

}  // namespace
}  // namespace veska
