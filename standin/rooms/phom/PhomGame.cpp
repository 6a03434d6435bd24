/*
 * Holds the rules of one round of Phỏm as a state machine, without chips or messages. nextStep
 * names the move that the player in turn may make: take by draw() or eat(), perhaps layDown() and
 * send(), then discard(), which passes the turn on. A move at the wrong step is refused and
 * changes nothing. Once the step is Over, outcomes() gives the bets that each player owes; after a
 * rummy, inTurn is the winner.
 */
#include "standin/rooms/phom/PhomGame.h"

namespace veska::standin {
namespace {

using namespace phom;

constexpr int kEatBets = 1;
constexpr int kLastRoundEatBets = 4;
constexpr int kRummyBets = 5;
constexpr int kFullRummyBets = 10;
constexpr std::size_t kEatsThatCostAll = 3;

// Adds the card to the first meld that stays valid with it. Inserting at the upper bound relies on
// the meld being sorted, and keeps it so.
bool extend(std::vector<Cards>& melds, CardId card) {
  const auto meld = std::ranges::find_if(melds, [&](const Cards& m) { return PhomUtil::IsMeld(joined({m, {card}})); });
  if (meld == melds.end()) return false;
  meld->insert(std::ranges::upper_bound(*meld, card), card);
  return true;
}

}  // namespace

// A chosen meld gives way once one of its cards has left the hand.
Combination PhomGame::Hand::arranged() const {
  const auto withChoice = arrange(cards, eaten, chosen);
  // eat() and discard() accept only a hand that arrange() can solve with its eaten cards, and
  // value() depends on that.
  return withChoice ? *withChoice : arrange(cards, eaten).value();
}

LaidDownRows PhomGame::Hand::rows() const {
  if (laidDown.empty()) return {};
  // The first meld is one row and all later ones together are the other.
  return {laidDown.front(), without(joined(laidDown), laidDown.front())};
}

PhomGame::PhomGame(const std::map<int, Cards>& dealt, Cards rest, int opener)
    : stock(std::move(rest)), inTurn(opener), roundStarter(opener) {
  for (const auto& [seat, cards] : dealt) players[seat].cards = cards;
  // The opener holds one card more than the others, and so begins without taking one.
  players.at(opener).cards.push_back(stock.front());
  stock.erase(stock.begin());
  winIfRummy();

  // Looks for a hand without a single meld card, from the opener onwards. The first one found wins
  // and becomes inTurn; the Over step makes the loop pass by the rest, as it does when the opener
  // already has a rummy.
  for (int seat = opener, left = static_cast<int>(players.size()); left > 0; seat = after(seat), --left) {
    const Hand& hand = players.at(seat);
    if (nextStep == Step::Over || hand.arranged().Trashs.size() < hand.cards.size()) continue;
    inTurn = seat;
    rummy = seat == opener ? PhomStatus::WIN_BY_10_TRASH_CARDS : PhomStatus::WIN_BY_9_TRASH_CARDS;
    nextStep = Step::Over;
  }
}

// The next higher seat, or the lowest after the last. The seat itself need not be in the map,
// which leave() uses after erasing it.
int PhomGame::after(int seat) const {
  const auto next = players.upper_bound(seat);
  return (next == players.end() ? players.begin() : next)->first;
}

int PhomGame::discardsToCome() const {
  int count = 0;
  for (const auto& [seat, hand] : players) count += PhomUtil::kLastRound - static_cast<int>(hand.discards.size());
  return count;
}

// One card for each turn that is yet to begin.
int PhomGame::stockSize() const { return std::max(discardsToCome() - (nextStep == Step::Take ? 0 : 1), 0); }

// Taking a card.

std::optional<CardId> PhomGame::draw() {
  if (nextStep != Step::Take) return std::nullopt;
  const CardId card = stock.front();
  stock.erase(stock.begin());
  players.at(inTurn).cards.push_back(card);
  players.at(inTurn).chosen.clear();
  afterTaking();
  return card;
}

std::optional<CardId> PhomGame::edible() const {
  // Nothing can be eaten once the discarder has left, or when leave() has reset it.
  if (nextStep != Step::Take || !players.contains(discarder)) return std::nullopt;
  return players.at(discarder).discards.back();
}

Cards PhomGame::recommendedEat() const {
  const auto card = edible();
  if (!card) return {};
  // Tries the hand as if the card were eaten already; an empty answer means that it fits no meld.
  const auto hand = arrange(joined({current().cards, {*card}}), joined({current().eaten, {*card}}));
  for (const Cards& meld : hand.value_or(Combination()).melds())
    if (holds(meld, *card)) return without(meld, {*card});
  return {};
}

// The eater plays out of the round's order, so the round now starts one seat later.
std::optional<PhomGame::Eat> PhomGame::eat(const Cards& with) {
  const auto card = edible();
  if (!card) return std::nullopt;
  // Works on a copy, so a refused eat leaves the player's hand as it was.
  Hand hand = current();
  hand.chosen = validCards(joined({with, {*card}}));
  hand.cards.push_back(*card);
  hand.eaten.push_back(*card);
  if (!arrange(hand.cards, hand.eaten, hand.chosen)) return std::nullopt;
  players.at(inTurn) = hand;

  Eat eat{.victim = discarder, .oldStarter = roundStarter, .card = *card, .moved = -1, .bets = kEatBets};
  players.at(discarder).discards.pop_back();
  // The discarder's pile is filled up again with the starter's last card, so it is the starter who
  // is one discard short and gets another turn. With seats 0 to 3, starter 0 and seat 2 eating
  // from seat 1, the card of 0 moves to 1, and 0 plays after 3. If the starter is the discarder,
  // its own pile is the short one and nothing moves.
  if (roundStarter != discarder) {
    Cards& pile = players.at(roundStarter).discards;
    players.at(discarder).discards.push_back(eat.moved = pile.back());
    pile.pop_back();
  }
  roundStarter = after(roundStarter);
  if (round() == PhomUtil::kLastRound) eat.bets = kLastRoundEatBets;
  // Whoever threw the third card is liable; the test for equality keeps a further eat from the
  // same hand from naming someone else.
  if (hand.eaten.size() == kEatsThatCostAll) paysForAll = discarder;
  afterTaking();
  return eat;
}

void PhomGame::afterTaking() {
  const bool laysDown = round() == PhomUtil::kLastRound && !current().arranged().melds().empty();
  nextStep = laysDown ? Step::LayDown : Step::Discard;
  // Comes last, since a rummy must replace the step just set with Over.
  winIfRummy();
}

void PhomGame::winIfRummy() {
  // The player's chosen meld is left out here, so an awkward choice cannot hide a rummy. One loose
  // card is allowed: it is the one that would be discarded.
  const Cards loose = looseCards(arrange(current().cards, current().eaten).value());
  if (loose.size() > 1) return;
  players.at(inTurn).chosen.clear();
  rummy = loose.empty() ? PhomStatus::WIN_BY_10_MELD_CARDS : PhomStatus::WIN_BY_9_MELD_CARDS;
  nextStep = Step::Over;
}

// The last round.

bool PhomGame::layDown(const Cards& selection) {
  if (nextStep != Step::LayDown) return false;
  Hand& hand = players.at(inTurn);
  // Taking away twice leaves the cards that are both selected and in the hand.
  const Cards offered = without(hand.cards, without(hand.cards, selection));
  auto picked = arrange(offered, hand.eaten, hand.chosen);
  if (!picked) picked = arrange(offered, hand.eaten);
  const auto holdsEaten = [&](const Cards& cards) { return without(cards, hand.eaten) != cards; };

  std::vector<Cards> melds = (picked ? *picked : hand.arranged()).melds();
  // When the selection makes no valid arrangement, or would keep an eaten card back, the hand's
  // own arrangement is used. Of that, a meld with an eaten card goes down in any case, and another
  // only if all its cards were offered.
  if (!picked || holdsEaten(without(hand.cards, offered))) {
    melds = hand.arranged().melds();
    std::erase_if(melds, [&](const Cards& meld) { return !holdsEaten(meld) && !without(meld, offered).empty(); });
  }
  hand.cards = without(hand.cards, joined(melds));
  hand.laidDown.insert(hand.laidDown.end(), melds.begin(), melds.end());
  // A second laying down keeps the first number, which decides between equal scores in outcomes().
  if (hand.laidDownOrder == 0) hand.laidDownOrder = ++layDowns;
  // Must be set before recommendedSends(), whose trial send() gives nothing at another step.
  nextStep = hand.laidDown.empty() ? Step::Discard : Step::Send;
  if (recommendedSends().empty()) nextStep = Step::Discard;
  return true;
}

Cards PhomGame::recommendedSends() const {
  Cards cards;
  // Plays the whole hand on a copy of the game and reports what was accepted; this game stays as
  // it is.
  for (const auto& [seat, taken] : PhomGame(*this).send(current().cards).value_or(std::map<int, Cards>()))
    cards = joined({cards, taken});
  return cards;
}

std::optional<std::map<int, Cards>> PhomGame::send(const Cards& selection) {
  if (nextStep != Step::Send) return std::nullopt;
  Cards& cards = players.at(inTurn).cards;
  std::map<int, Cards> sent;
  // One card may lengthen a run for the next.
  for (std::size_t before = 0; std::exchange(before, cards.size()) != cards.size();) {
    for (const CardId card : selection) {
      for (auto& [seat, other] : players) {
        if (seat == inTurn || !holds(cards, card) || !extend(other.laidDown, card)) continue;
        std::erase(cards, card);
        sent[seat].push_back(card);
      }
    }
  }
  // Sending nothing is also a valid move and leads on to the discard. Having sent enough to keep
  // at most one loose card wins, so that check follows.
  nextStep = Step::Discard;
  winIfRummy();
  return sent;
}

// The end of a turn.

bool PhomGame::discard(CardId card) {
  if (nextStep != Step::Discard) return false;
  Hand& hand = players.at(inTurn);
  const Cards kept = without(hand.cards, {card});
  // An eaten card may not be thrown, nor one whose loss would leave an eaten card without a meld.
  if (!holds(hand.cards, card) || holds(hand.eaten, card) || !arrange(kept, hand.eaten)) return false;
  hand.cards = kept;
  hand.discards.push_back(card);
  // Noted before passTurn() moves inTurn on, for the next player to eat from.
  discarder = inTurn;
  passTurn();
  return true;
}

void PhomGame::passTurn() {
  inTurn = after(inTurn);
  nextStep = discardsToCome() == 0 ? Step::Over : Step::Take;
}

bool PhomGame::changeCombo(const Cards& meld) {
  Hand& hand = players.at(inTurn);
  const Cards cards = validCards(meld);
  const bool mayChange = nextStep != Step::Over && !cards.empty() && arrange(hand.cards, hand.eaten, cards);
  if (mayChange) hand.chosen = cards;
  return mayChange;
}

void PhomGame::leave(int seat) {
  players.erase(seat);
  if (roundStarter == seat) roundStarter = after(seat);
  if (inTurn == seat) {
    // If the leaver had just eaten, the card is gone from the discarder's pile, and edible() would
    // otherwise offer an older one.
    discarder = kNobody;
    rummy = PhomStatus::None;
    passTurn();
  }
  if (players.size() == 1) nextStep = Step::Over;
}

// Results.

std::vector<PhomGame::Outcome> PhomGame::outcomes() const {
  if (players.size() == 1) return {{inTurn, PhomStatus::WIN, 0}};
  if (rummy != PhomStatus::None) return rummyOutcomes();

  // Sorted by these fields in turn: those who laid down come before those who did not, then the
  // lower score, then the earlier laying down.
  std::vector<std::tuple<bool, int, int, int>> order;
  order.reserve(players.size());
  for (const auto& [seat, hand] : players)
    order.emplace_back(hand.laidDown.empty(), hand.arranged().GetAllScore(), hand.laidDownOrder, seat);
  std::ranges::sort(order);

  std::vector<Outcome> results;
  for (const auto& [burnt, score, laidDownOrder, seat] : order) {
    const int place = static_cast<int>(results.size());
    const auto rank = static_cast<PhomStatus>(static_cast<int>(PhomStatus::RANK_1) + place);
    // The place is also the number of bets owed: 0 for the first, 1 for the second. If nobody laid
    // down, the first in order still gets RANK_1 and owes nothing.
    results.push_back(burnt && place > 0 ? Outcome{seat, PhomStatus::BURN, kBurnBets} : Outcome{seat, rank, place});
  }
  return results;
}

std::vector<PhomGame::Outcome> PhomGame::rummyOutcomes() const {
  // Only ten melded cards bring the full price; a win by trash cards costs 5 like one by nine.
  const int each = rummy == PhomStatus::WIN_BY_10_MELD_CARDS ? kFullRummyBets : kRummyBets;
  const int losers = static_cast<int>(players.size()) - 1;
  std::vector<Outcome> results{{inTurn, rummy, 0}};
  for (int seat = after(inTurn); seat != inTurn; seat = after(seat)) {
    // With three losers at 5 bets, the one liable owes 15 and the other two nothing. If that
    // player has left, each loser owes 5 again.
    if (seat == paysForAll)
      results.push_back({seat, PhomStatus::LOSE_FOR_ALL, each * losers});
    else
      results.push_back({seat, PhomStatus::LOSE, players.contains(paysForAll) ? 0 : each});
  }
  return results;
}

}  // namespace veska::standin
