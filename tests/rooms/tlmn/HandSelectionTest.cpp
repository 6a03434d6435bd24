/*
 * Taps cards by name into a new hand for each case and compares the resulting selection, order
 * included, with the expected names. The table's cards and the turn's flags decide whether a tap
 * picks one card or a whole combination. Stepping through single cards and removing played ones
 * are checked on one hand that keeps its state between calls.
 */
#include "rooms/tlmn/HandSelection.h"

#include <gmock/gmock.h>

#include "support/CardNames.h"

namespace veska {
namespace {

QString selectionAfter(const char* taps, const char* cards, const TLMNTurn& turn) {
  HandSelection hand(cardsOf(cards));
  for (CardId card : cardsOf(taps)) hand.PickCard(card, turn);
  return namesOf(hand.currentSelectCards());
}

TEST(HandSelection, QuickChoiceCompletesWhatTheTableAsksFor) {
  const char* sevens = "7h 7s 7c 7d 9s 2s 2c";
  const char* threePairs = "3s 3c 4s 4c 5s 5c 9s 9c 9d 9h";
  const char* fourPairs = "3s 3c 4s 4c 5s 5c 6s 6c Js Jc Qs Qc";
  // The tap names a rank to answer with, not a card that must be used: 7h on a pair of fours
  // selects 7s 7c. On 5c 6c 7c, tapping 6s gives 6s 7s 8s, since 5s 6s 7s ends below 7c; with 7h
  // in hand, 5s 6s 7h is enough.
  for (const auto& [table, hand, tap, selected] :
       {std::tuple{"Kh", sevens, "7d", "7d"},
        {"2h", sevens, "7d", "7s 7c 7d 7h"},
        {"2h", sevens, "2c", "2c"},
        {"2h", sevens, "9s", ""},
        {"2h", threePairs, "4c", "3s 3c 4s 4c 5s 5c"},
        {"2h", fourPairs, "4c", "3s 3c 4s 4c 5s 5c 6s 6c"},
        {"2h", "3s 3c 3h 4s 4c 5s 5c", "3h", ""},
        {"4d 4h", sevens, "7h", "7s 7c"},
        {"4d 4h", sevens, "9s", ""},
        {"2d 2h", sevens, "2c", "2s 2c"},
        {"2d 2h", threePairs, "4c", ""},
        {"2d 2h", fourPairs, "4c", "3s 3c 4s 4c 5s 5c 6s 6c"},
        {"4s 4d 4h", sevens, "7h", "7s 7c 7d"},
        {"5c 6c 7c", "4s 5s 6s 7s 8s", "6s", "6s 7s 8s"},
        {"5c 6c 7c", "4s 5s 6s 7s 7h 8s", "6s", "5s 6s 7h"},
        {"5c 6c 7c", "4s 5s 6s 7s 8s", "4s", ""},
        {"8s 8c 8d 8h", sevens, "7d", "7s 7c 7d 7h"},
        {"8s 8c 8d 8h", fourPairs, "6c", "3s 3c 4s 4c 5s 5c 6s 6c"},
        {"3d 3h 4d 4h 5d 5h", fourPairs, "6c", "4s 4c 5s 5c 6s 6c"},
        {"3d 3h 4d 4h 5d 5h", sevens, "7d", "7s 7c 7d 7h"},
        {"3d 3h 4d 4h 5d 5h", threePairs, "9s", ""},  // any three pairs in the hand hide the four
        {"3d 3h 4d 4h 5d 5h 6d 6h", sevens, "7d", ""}}) {
    EXPECT_EQ(selectionAfter(tap, hand, {.currentCards = cardsOf(table)}), selected) << tap << " on " << table;
  }
}

TEST(HandSelection, FurtherTapsReplaceTheChoiceOnlyWhenAnsweringInTurn) {
  const Cards single = cardsOf("4h");
  const Cards pair = cardsOf("4d 4h");
  // Out of turn, taps edit the choice: 7s brings 7s 7c, 9c joins them, and the second 7s takes
  // only itself away. In the last case Ah is not in the hand, so its tap changes nothing.
  const std::tuple<TLMNTurn, const char*, const char*> cases[] = {
      {{.currentCards = pair, .isOnMyTurn = true}, "7s 9c", "9s 9c"},
      {{.currentCards = pair, .isOnMyTurn = true}, "7s 7s", "7s 7c"},
      {{.currentCards = single, .isOnMyTurn = true}, "7s 9c", "9c"},
      {{.currentCards = single, .isOnMyTurn = true}, "7s 7s", ""},
      {{.currentCards = pair}, "7s 9c 7s", "7c 9c"},
      {{.currentCards = pair, .isNewRound = true, .isOnMyTurn = true}, "9c 7s", "9c 7s"},
      {{.currentCards = pair, .isOnMyTurn = true, .isQuickChoice = false}, "9c Ah 7s", "9c 7s"}};
  for (const auto& [turn, taps, selected] : cases) {
    EXPECT_EQ(selectionAfter(taps, "7s 7c 9s 9c", turn), selected) << taps;
  }
}

TEST(HandSelection, SelectSingleCardStepsUpwardAndAPlayLeavesTheHand) {
  HandSelection hand(cardsOf("3s 7s 9c Kh"));
  const TLMNTurn turn{.currentCards = cardsOf("5h"), .isOnMyTurn = true};
  // The steps start above 5h, passing over 3s, and stay on Kh at the end.
  for (const char* selected : {"7s", "9c", "Kh", "Kh"}) {
    hand.SelectSingleCard(turn);
    EXPECT_EQ(namesOf(hand.currentSelectCards()), selected);
  }
  // Kh is still selected here, and removing a different card clears it too.
  hand.remove(cardsOf("3s"));
  EXPECT_EQ(namesOf(hand.cards()), "7s 9c Kh");
  EXPECT_TRUE(hand.currentSelectCards().empty());
}

}  // namespace
}  // namespace veska
