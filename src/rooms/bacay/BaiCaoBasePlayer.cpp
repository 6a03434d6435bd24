/*
 * Draws a seat's cards and score for one round. The own seat lays its hand out hidden in
 * takeHand() and uncovers each card as its flying back lands, or all of them in reveal(). An
 * opponent's cards are not put on the table before reveal(), which spreads them out from the
 * middle. Reset() gives the cards back to the shared deck.
 */
#include "rooms/bacay/BaiCaoBasePlayer.h"

#include "core/text/Utilities.h"

namespace veska {
namespace {

constexpr double CARD_WIDTH = 100;
constexpr double kOwnBackLanding = 100;  // below the row, where the card then shows
constexpr double kOwnCardScale = 1.5;
constexpr double kRevealScale = 0.8;
constexpr double kRevealSpacing = 36;
constexpr Seconds kRevealTime = 0.1;
constexpr int kHighestPoint = 9;

// With three cards this is 1, so at a spacing of 100 the cards 0, 1 and 2 lie at x = -100, 0 and
// 100.
constexpr int kMiddleCard = BaiCaoPlayerResult::kHandSize / 2;

Point slotOf(int index, double spacing) { return {(index - kMiddleCard) * spacing, 0}; }

// "Bù" is a score of nothing.
QString pointText(int point) {
  if (point == BaiCaoPlayerResult::kBaCao) return "BA CÀO";
  if (point == 0) return "BÙ";
  // Any other score, such as kNoPoint (-1), leaves the label empty.
  return point > 0 && point <= kHighestPoint ? QString::number(point) + " ĐIỂM" : QString();
}

}  // namespace

void BaiCaoBasePlayer::HidePlayer() {
  BasePlayerView::HidePlayer();
  // Virtual: the derived seat also forgets its hand or hides its backs.
  Reset();
}

void BaiCaoBasePlayer::Reset() {
  txtPoint.setText({});
  clearMoneyChange();
  deck.collectFrom(cardGroup);
}

void BaiCaoBasePlayer::showStakePaid(Money stake) {
  // A negative stake counts as 0. With 500 chips and a stake of 100 the label shows 400, while
  // user().Chip stays 500.
  txtChip().setText(Utilities::GetStringMoneyByLong(addMoney(user().Chip, -std::max<Money>(stake, 0))));
}

void BaiCaoBasePlayer::showPoint(int point) { txtPoint.setText(pointText(point)); }

// The own seat

void BaiCaoPlayer::takeHand(Cards hand) {
  cards = std::move(hand);
  // The sorted order decides the slots, and receiveCard() looks cards up by the same index, so the
  // sort has to come before the deal.
  std::ranges::sort(cards);  // by suit, then face
  for (int index = 0; index < std::ssize(cards); ++index) {
    const Card& card = deck.deal(cards[index], cardGroup, kOwnCardScale);
    card.setPosition(slotOf(index, CARD_WIDTH));
    card.hide();
  }
}

void BaiCaoPlayer::Reset() {
  BaiCaoBasePlayer::Reset();
  cards.clear();
}

Point BaiCaoPlayer::dealTarget(int index) const {
  return cardGroup.worldPosition() + slotOf(index, CARD_WIDTH) - Point(0, kOwnBackLanding);
}

void BaiCaoPlayer::receiveCard(int index) {
  // The hand is empty when the round names no cards for this player, yet three backs still land
  // here; the size check keeps at() in range.
  if (cards.size() == BaiCaoPlayerResult::kHandSize) deck[cards.at(index)].show();
}

// The result may overtake the deal.
void BaiCaoPlayer::reveal(const Cards&) {
  for (int index = 0; index < std::ssize(cards); ++index) receiveCard(index);
}

// An opponent's seat

void BaiCaoEnemyPlayer::Reset() {
  BaiCaoBasePlayer::Reset();
  hideSampleCard();
}

void BaiCaoEnemyPlayer::reveal(const Cards& hand) {
  for (int index = 0; index < std::ssize(hand); ++index) {
    const Card& card = deck.deal(hand[index], cardGroup, kRevealScale);
    card.setPosition({0, 0});
    animate(card).moveTo(slotOf(index, kRevealSpacing), kRevealTime).ease(Ease::Linear);
  }
}

void BaiCaoEnemyPlayer::hideSampleCard() {
  for (const Node& back : sampleCards) back.hide();
}

}  // namespace veska
