/*
 * Drives what a seat shows: its countdown, rank, special hand and, for an opponent, the pile of
 * unseen cards and the row revealed at the end. The seats share one TLMNTurn and one Deck with the
 * room, so starting a countdown here also records whose turn it is.
 */
#include "rooms/tlmn/TLMNBasePlayer.h"

namespace veska {
namespace {

constexpr Seconds kTurnTime = 15;
constexpr double kTimerFull = 0.9;
constexpr double kTimerEmpty = 0.1;
constexpr int kLastRank = 4;

constexpr double kRevealScale = 0.8;
constexpr double kRevealSpacing = 36;
constexpr Seconds kRevealTime = 0.1;

}  // namespace

QString specialHandName(int picture) {
  constexpr std::array kNames{"3 ĐÔI THÔNG", "TỨ QUÝ",   "4 ĐÔI THÔNG", "6 ĐÔI",
                              "5 ĐÔI THÔNG", "ĐỒNG MÀU", "SẢNH RỒNG",   "CÓNG"};
  // The index must be 0 to 7; at() throws for anything else.
  return kNames.at(picture);
}

void TLMNBasePlayer::CountDownTime() {
  // Stopping a countdown leaves this flag alone; it changes when the next seat's countdown starts
  // or the room resets the turn.
  turn.isOnMyTurn = isOwn();
  turnTimer = startTimer(kTimerFull, kTimerEmpty, kTurnTime).then([this] { StopCountDownTime(); });
}

void TLMNBasePlayer::Reset() {
  clearMoneyChange();
  rankImage.hide();
  immediateWinImage.hide();
}

void TLMNBasePlayer::HidePlayer() {
  BasePlayerView::HidePlayer();
  Reset();
}

void TLMNBasePlayer::ShowPlayerRank(int rank) {
  if (rank < 1 || rank > kLastRank) return;
  rankImage.set("rank", rank);
  rankImage.show();
}

void TLMNBasePlayer::showSpecialHand(int picture) {
  immediateWinImage.set("text", specialHandName(picture));
  immediateWinImage.show();
}

void TLMNBasePlayer::HighLightCards(const Cards& cards, const Cards& charged) {
  // With nothing charged, every card passed in is undimmed.
  for (const CardId card : cards) deck[card].setDimmed(!charged.empty() && !holds(charged, card));
}

void TLMNEnemyPlayer::SendCard(const Cards& cards) {
  for (const CardId card : cards) deck[card].setWorldPosition(sampleCard.worldPosition());
  setCardsLeft(cardsLeft - static_cast<int>(cards.size()));
}

// The row grows towards the middle of the table: leftwards from the right seat, both ways from the top one.
void TLMNEnemyPlayer::showRemainingCards(const Cards& cards, const Cards& charged) {
  const int count = static_cast<int>(cards.size());
  // Five cards run from -180 to -36 at position 1, from -72 to 72 at position 2, and from 0 to 144
  // elsewhere.
  const int leftOfCentre = ClientPos == 1 ? count : ClientPos == 2 ? count / 2 : 0;
  for (int index = 0; index < count; ++index) {
    const Card& card = deck.deal(cards[index], cardGroup, kRevealScale);
    card.setPosition({0, 0});
    animate(card).moveTo({(index - leftOfCentre) * kRevealSpacing, 0}, kRevealTime).ease(Ease::Linear);
  }
  HighLightCards(cards, charged);
}

void TLMNEnemyPlayer::Reset() {
  TLMNBasePlayer::Reset();
  hideCards();
  deck.collectFrom(cardGroup);
}

void TLMNEnemyPlayer::setCardsLeft(int count) {
  // A card still flying to a seat that has emptied must not bring its pile back.
  cardsLeft = isTaken() ? std::max(count, 0) : 0;
  txtCardsLeft.setNumber(cardsLeft);
  sampleCard.show(cardsLeft > 0);
}

}  // namespace veska
