/*
 * Runs the Xì tố deals on top of the shared stud room: the first two cards, the choice of which to
 * open, and the later cards with their betting rounds. Packets from the queue start the later
 * deals, which fly the cards first and give the turn after. CurrentHandCardsCount ties the steps
 * together: firstDeal() sets it, each later deal moves it on, and both the place of the new card
 * and the offer of a quarter raise follow from it.
 */
#include "rooms/xito/XTInGameController.h"

#include "core/net/ParamKey.h"
#include "core/ui/SoundManager.h"

namespace veska {
namespace {

using XTConst::FIRST_DEAL_CARDS_COUNT, XTConst::MAX_HANDCARDS;

// With this many cards dealt, a round may open with a quarter of the pot.
constexpr int kCardsForPart4 = 4;

}  // namespace

XTInGameController::XTInGameController(Node root) : StudRoomController(root, XTConst::MAX_USER, MAX_HANDCARDS) {
  // A click on the panel only sends the choice; the panel closes here, when showPickedCard()
  // returns true for the server's packet.
  queue.queued(XTCommandKey::PICK_CARD, [this](const GamePacket& packet) {
    if (showPickedCard(packet)) pickCards.Hide();
  });
  queue.holding(XTCommandKey::DEAL_A_CARD, [this](const GamePacket& packet) { dealing = playOut(DealACard(packet)); });
  queue.holding(XTCommandKey::DEAL_FINAL_CARD,
                [this](const GamePacket& packet) { dealing = playOut(DealFinalCard(packet)); });
}

// The queue waits, or a quick opponent's pick would be covered again when the cards land.
Task XTInGameController::firstDeal(std::vector<int> order, int) {
  queue.hold();
  CurrentHandCardsCount = FIRST_DEAL_CARDS_COUNT;
  co_await CardView.DealCard(order, FIRST_DEAL_CARDS_COUNT);

  // No wait separates removing the backs from showing the items, so the places do not stand empty
  // in between.
  CardView.hideDealBacks();
  for (const int seat : order) {
    for (int index = 0; index < FIRST_DEAL_CARDS_COUNT; ++index) CardView.card(seat, index).show(true);
  }
  if (!isReady(*seats[kOwnSeat])) co_return;
  // The panel reads the ids from the card items, so they must be set by now: a face without a
  // valid id ignores clicks.
  pickCards.ShowPickCards(CardView.card(kOwnSeat, 0).Id(), CardView.card(kOwnSeat, 1).Id(), XTConst::TIME_COUNT_DOWN);
}

void XTInGameController::PickCard(CardId card) {
  send(GamePacket(XTCommandKey::PICK_CARD).Put(ParamKey::CARD_ID, card));
}

Task XTInGameController::DealACard(GamePacket packet) {
  // The place is taken before the count moves on. After the first deal the count is 2, so this
  // card goes to index 2 and the count becomes 3; dealRound() subtracts 1 to reach the same place.
  const int index = CurrentHandCardsCount++;
  std::vector<int> order;
  for (const PlayerCards& dealt :
       PlayerCards::parseList(packet.GetString(ParamKey::USER_LIST), packet.GetString(ParamKey::CARD_LIST))) {
    const XTPlayerView* seat = playerInHand(dealt.sfsId);
    // Skips players outside the hand and entries without a card. The index test keeps a surplus
    // deal from reaching card(), which would throw for a place beyond the hand.
    if (!seat || dealt.cards.empty() || index >= MAX_HANDCARDS) continue;
    CardView.card(seat->ClientPos, index).setId(dealt.cards.front());
    order.push_back(seat->ClientPos);
  }
  co_await dealRound(order, packet.GetInt(ParamKey::USER_FIRST_RAISE));

  // The cards fly covered and are turned only after dealRound(). In the last round the opponents'
  // cards stay covered and just the player's own opens.
  const bool isLast = CurrentHandCardsCount == MAX_HANDCARDS;
  for (const int seat : order) CardView.card(seat, index).BackCard(isLast && seat != kOwnSeat);
}

Task XTInGameController::DealFinalCard(GamePacket packet) {
  // Set outright rather than counted up, because this packet always brings the last card;
  // dealRound() then uses the last place.
  CurrentHandCardsCount = MAX_HANDCARDS;
  std::vector<int> order;
  for (const int id : parseInts(packet.GetString(ParamKey::USER_LIST), '#')) {
    if (const XTPlayerView* seat = playerInHand(id)) order.push_back(seat->ClientPos);
  }
  XTCardItem& ownCard = CardView.card(kOwnSeat, MAX_HANDCARDS - 1);
  if (packet.ContainKey(ParamKey::CARD_ID)) ownCard.setId(packet.GetInt(ParamKey::CARD_ID));
  co_await dealRound(order, packet.GetInt(ParamKey::USER_FIRST_RAISE));

  // With no valid id there is no face to reveal, so the card stays covered and cannot be dragged.
  if (isCardId(ownCard.Id())) ownCard.setActiveDrag();
}

Task XTInGameController::dealRound(std::vector<int> order, int firstPlayerId) {
  SoundManager::PlaySound(SoundManager::DEAL_ONE_CARD);
  beginBettingRound();
  co_await CardView.DealACard(order, CurrentHandCardsCount - 1);
  // Given after the wait, so that nobody is asked to bet while the cards are still flying.
  giveTurn(firstPlayerId, BetMoment::Opening);
}

RaiseOptions XTInGameController::raiseOptions() const {
  return {.panel = IsFirstRaise, .part4BeforeBet = CurrentHandCardsCount >= kCardsForPart4};
}

void XTInGameController::requestAction(XTAction action) {
  // Hidden before the request goes on, so that one turn does not take a second click.
  View.hideBtnActions();
  StudRoomController::requestAction(action);
}

void XTInGameController::closeChoices() {
  StudRoomController::closeChoices();
  pickCards.Hide();
}

void XTInGameController::nameHand(XTPlayerView& seat, const Cards& cards, const GamePacket&) {
  const CardInfos hand = cardInfos(cards);
  const XTType type = XTUtils::getCardsType(hand);
  // The positions in lit match the places on the table because getCardsType() sorts only its own
  // copy. A pair at places 1 and 3 stays bright there and the other three cards are dimmed.
  const XTUtils::LitCards lit = XTUtils::GetIndexSuccess(type, hand);
  seat.ShowValueHandCards(type);
  for (int index = 0; index < MAX_HANDCARDS; ++index) CardView.card(seat.ClientPos, index).DarkLight(!lit[index]);
}

}  // namespace veska
