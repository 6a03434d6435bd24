/*
 * Chooses a bot's play from a plan that sheds its hand in few plays. `chooseTLMNPlay` finds how
 * few cards a rival holds, then calls `lead` for a new round or `answer` against the table. Both
 * weigh plays through `planFor`, which puts bombs behind the ordinary plays of `fewestPlays`. An
 * empty result means a pass.
 */
#include "standin/rooms/tlmn/TLMNBot.h"

#include "rooms/tlmn/TLMNUtilities.h"
#include "standin/rooms/tlmn/TLMNHands.h"

namespace veska::standin {
namespace {

using namespace TLMNUtilities;
using Plays = std::vector<Cards>;

constexpr int kLowestValueWorthATwo = 12;
constexpr std::size_t kCardsOfAnEndgame = 4;

// The longest straight from the lowest card of a sorted hand.
Cards longestStraight(const Cards& hand) {
  Cards run{hand.front()};
  for (CardId card : hand) {
    // Takes one card of each value and skips further ones: 3 4 4 5 7 gives 3 4 5, as nothing
    // follows the 5.
    if (!isTwo(card) && valueOf(card) == valueOf(run.back()) + 1) run.push_back(card);
  }
  return IsStraight(run) ? run : Cards();
}

// The fewest plays that shed a sorted hand, the play of its lowest card first.
Plays fewestPlays(const Cards& hand) {
  if (hand.empty()) return {};
  const auto startingWith = [&](const Cards& play) {
    Plays plays = fewestPlays(without(hand, play));
    plays.insert(plays.begin(), play);
    return plays;
  };

  // The lowest card goes either with all its equals or in a straight. For 3 4 5 5 the first way
  // needs three plays and the straight 3 4 5 leaves one 5, so two are enough. On a tie the equals
  // win, then the longer straight.
  Plays best = startingWith(cardsOfValue(hand, valueOf(hand.front())));
  for (Cards straight = longestStraight(hand); IsStraight(straight); straight.pop_back()) {
    if (Plays plays = startingWith(straight); plays.size() < best.size()) best = std::move(plays);
  }
  return best;
}

// The hàng come last, so that they are there when a two falls.
Plays planFor(Cards hand) {
  const Plays bombs = takeBombs(hand);
  Plays plays = fewestPlays(hand);
  plays.insert(plays.end(), bombs.begin(), bombs.end());
  return plays;
}

Plays answersTo(const Cards& table, const Cards& hand) {
  Plays plays = GetAllPairSequence(hand, 3);
  std::ranges::copy(GetAllPairSequence(hand, 4), std::back_inserter(plays));
  if (IsStraight(table))
    std::ranges::copy(GetAllStraight(hand, static_cast<int>(table.size())), std::back_inserter(plays));
  for (auto first = hand.begin(); first != hand.end(); ++first) {
    // Neighbours only: three fives give the first, the first two, all three, the second, and so
    // on, but not the first with the third.
    for (auto last = first; last != hand.end() && valueOf(*last) == valueOf(*first); ++last) {
      plays.emplace_back(first, last + 1);
    }
  }
  std::erase_if(plays, [&](const Cards& play) { return !beats(play, table); });
  return plays;
}

Cards lead(const Cards& hand, bool isFirstPlay, std::size_t fewestRivalCards) {
  const Plays plan = planFor(hand);
  if (isFirstPlay) return *std::ranges::find_if(plan, [&](const Cards& play) { return holds(play, hand.front()); });
  if (fewestRivalCards > 1) return plan.front();
  // A low single would let the rival out.
  const auto several = std::ranges::find_if(plan, [](const Cards& play) { return play.size() > 1; });
  // If only singles are left, the last of the plan is the highest and the hardest to beat.
  return several != plan.end() ? *several : plan.back();
}

Cards answer(const Cards& hand, const Cards& table, std::size_t fewestRivalCards) {
  const Plays answers = answersTo(table, hand);
  if (answers.empty()) return {};
  if (const auto chop = std::ranges::find_if(answers, isBomb); chop != answers.end()) return *chop;

  const auto playsLeftAfter = [&](const Cards& play) { return planFor(without(hand, play)).size(); };
  const auto cost = [&](const Cards& play) {
    // Compared in order: keep twos, then leave the fewest plays, then spend the lowest top card.
    return std::tuple(isTwo(play.back()), playsLeftAfter(play), valueOf(play.back()));
  };
  Cards cheapest = std::ranges::min(answers, {}, cost);
  if (std::min(hand.size(), fewestRivalCards) <= kCardsOfAnEndgame) return cheapest;

  const bool wastesATwo = isTwo(cheapest.back()) && valueOf(table.back()) < kLowestValueWorthATwo;
  // Using the 4 of a lone 3 4 5 turns one play into two, so the bot passes.
  const bool breaksUpTheHand = playsLeftAfter(cheapest) > planFor(hand).size();
  return wastesATwo || breaksUpTheHand ? Cards() : cheapest;
}

}  // namespace

Cards chooseTLMNPlay(const TLMNGame& game) {
  const auto [seat, isNewRound] = game.turn();
  std::size_t fewestRivalCards = kHandSize;
  for (int rival : game.contenders()) {
    if (rival != seat) fewestRivalCards = std::min(fewestRivalCards, game.hand(rival).size());
  }
  return isNewRound ? lead(game.hand(seat), game.isFirstPlay(), fewestRivalCards)
                    : answer(game.hand(seat), game.table(), fewestRivalCards);
}

}  // namespace veska::standin
