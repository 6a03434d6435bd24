/*
 * Runs a Tiến lên table from the server's packets and sends the player's moves back. StartGame
 * resets the table and deals; each play or pass then updates the shared turn and moves the
 * countdown from seat to seat; EndGame shows the results until processReset clears everything. The
 * start of a game is handled at once, while the other packets go through a queue, so that what
 * they show follows in order. The isStarting flag tells whether the player may still pick cards,
 * and isShowingButonFourPair whether the play button stays up out of turn.
 */
#include "rooms/tlmn/TLMNRoomController.h"

#include "core/net/SFS.h"
#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "core/text/ConstText.h"
#include "core/ui/Scenes.h"
#include "core/ui/SoundManager.h"
#include "engine/Random.h"
#include "engine/platform/Platform.h"

namespace veska {
namespace {

constexpr Seconds kDealInterval = 0.01;
constexpr Seconds kOwnCardFlight = 0.3;
constexpr Seconds kOpponentCardFlight = 0.4;
constexpr Seconds kPlayDisplay = 0.5;
constexpr Seconds kResultDisplay = 10;
constexpr int kFrozenRank = 4;

const char* soundOfPlay(int type, const Cards& cards) {
  // Beside the combinations, the server may name a two or a pair of twos outright.
  constexpr int kTwo = 15;
  constexpr int kPairOfTwos = 16;
  constexpr std::array kTaunts{SoundManager::TL_CHET_MAY_NE, SoundManager::TL_MAY_HA_BUOI,
                               SoundManager::TL_NGON_VO_DAY};

  const bool twos = !cards.empty() && TLMNUtilities::isTwo(cards.front());
  const auto is = [type](TLMNCardType kind) { return type == static_cast<int>(kind); };
  // Twos are tested before the plain single, which would otherwise claim them. What matches no
  // line here, such as a straight or a lower pair, gets a random taunt.
  if (type == kTwo || (is(TLMNCardType::SINGLE) && twos)) return SoundManager::TL_HEO_NE;
  if (type == kPairOfTwos || (is(TLMNCardType::PAIR) && twos)) return SoundManager::TL_DOI_HEO;
  if (is(TLMNCardType::SINGLE)) return SoundManager::DANH_1_LA;
  if (is(TLMNCardType::FOUR_OF_A_KIND)) return SoundManager::TL_TU_QUY;
  if (is(TLMNCardType::THREE_PAIR_SEQUENCE)) return SoundManager::TL_3_DOI_THONG;
  if (is(TLMNCardType::FOUR_PAIR_SEQUENCE)) return SoundManager::TL_4_DOI_THONG;
  return Random::pick(kTaunts);
}

}  // namespace

void registerTienLen() { registerScene<TLMNRoomController>(GameScene::TLMNScene); }

TLMNRoomController::TLMNRoomController(Node root) : QueuedRoomController(root, ConstText::NotifyExitTLMN) {
  root.set("counting", gameHelper().currentGid == GAMEID::TLDL);
  bindControls();

  using Room = TLMNRoomController;
  queue.atOnce(CommandKey::START_GAME, method(&Room::StartGame));
  queue.holding(CommandKey::SEND_CARD, [this](const GamePacket& packet) { playOut(SendCard(packet)); });
  queue.queued(CommandKey::PASS, method(&Room::Pass));
  queue.queued(CommandKey::REACTIVE_USER, method(&Room::ReactiveUser));
  queue.queued(CommandKey::TURN_ON_SEND_CARD_BTN, method(&Room::TurnOnSendCardButton));
  queue.queued(CommandKey::WAIT_FOR_FOUR_PAIR_SEQUENCE, method(&Room::WaitForFourPairSequence));
  queue.queued(CommandKey::FINISH_CARD, method(&Room::FinishCard));
  queue.queued(CommandKey::DIE_13_CARD, method(&Room::Die13Card));
  queue.holding(CommandKey::END_GAME, method(&Room::EndGame));
}

// The player's moves. Whose turn it is, is the server's to judge.

void TLMNRoomController::bindControls() {
  onClick("play", [this] { RequestSendCard(); });
  onClick("pass", [this] { send(GamePacket(CommandKey::PASS)); });
  onClick("unselect", [this] { player.UnselectAllCards(); });
  Toggle(part("quickChoice")).onChange(method(&TLMNRoomController::onValueChangeQuickChoice));

  const Touch handArea = part("handArea");
  handArea.onPress([this](Point point) { touchHand(point, true); });
  handArea.onDrag([this](Point point) { touchHand(point, false); });
}

// A player who opens a round may sweep over several cards.
void TLMNRoomController::touchHand(Point worldPosition, bool isPress) {
  const auto card = player.cardAt(worldPosition);
  // The card is remembered on every event, so a drag that stays on one card taps it once.
  const bool entered = std::exchange(cardUnderFinger, card) != card;
  if (isPress) cardClickDown = card;
  // After a press on A, dragging to B and C taps each on entry. Coming back to A does nothing, but
  // entering B again puts it down. A drag that began beside the cards taps none.
  const bool sweeps = entered && cardClickDown && card != cardClickDown && turn.isOnMyTurn && turn.isNewRound;
  if (card && isStarting && (isPress || sweeps)) player.PickCard(*card);
}

// The cards stay in the hand until the server has accepted the play.
void TLMNRoomController::RequestSendCard() {
  if (player.hand.currentSelectCards().empty()) return popupAlert.ShowNoti("Vui lòng chọn bài");
  // This is a reference to the live selection, so after the check below it shows the order in
  // which the cards are sent.
  const Cards& selection = player.hand.currentSelectCards();
  if (!player.hand.CheckSendAbility(turn)) {
    const auto describe = [](const Cards& cards) {
      return QString::number(static_cast<int>(TLMNUtilities::GetCardType(cards))) + " [" + joinInts(cards, ' ') + "]";
    };
    logLine("Refused: " + describe(selection) + " on " + describe(turn.currentCards));
    return popupAlert.ShowNoti("Bài chọn không hợp lệ");
  }
  send(GamePacket(CommandKey::SEND_CARD)
           .Put(ParamKey::CARD_LIST, selection)
           .Put(ParamKey::CARD_TYPE, static_cast<int>(TLMNUtilities::GetCardType(selection))));
}

void TLMNRoomController::onValueChangeQuickChoice(bool value) {
  turn.isQuickChoice = value;
  platform().preferences->setInteger("quick_choice_card", value);
}

// The deal

void TLMNRoomController::StartGame(const GamePacket& packet) {
  // The reset comes first, since it would wipe the flags, hand and turn set below. It also stops
  // the delayed reset of the previous game.
  processReset();
  hideCountDown();
  isStarting = true;
  turn.isNewRound = true;
  turn.isFirstGame = packet.GetBool(ParamKey::FIRST_GAME);
  player.takeHand(parseCards(packet.GetString(ParamKey::CARD_LIST)));
  player.showButtons();
  dealing = start(DealCard(packet.GetInt(ParamKey::USER_ACTIVE)));
}

Task TLMNRoomController::DealCard(int firstPlayerId) {
  SoundManager::PlaySound(SoundManager::DEAL_MANY_CARD);
  std::vector<TLMNBasePlayer*> players{&player};
  // The seats are chosen once; a player who sits down during the deal gets no cards from it.
  std::ranges::copy_if(enemies, std::back_inserter(players), &TLMNEnemyPlayer::isTaken);
  for (int index = 0; index < TLMNUtilities::kHandSize; ++index) {
    for (TLMNBasePlayer* seat : players) {
      seat->hideResult();
      flyCardBack(*seat, index);
      // Four hands of thirteen leave in 52 × 0.01 = 0.52 seconds. That is not the end of the
      // flights: the last cards are still in the air when the loop is done.
      co_await seconds(kDealInterval);
    }
  }

  // The first player may have moved already.
  TLMNBasePlayer* first = GetPlayerBySFSId(firstPlayerId);
  if (isStarting && first && turn.currentCards.empty()) first->CountDownTime();
  playNext();
}

void TLMNRoomController::flyCardBack(TLMNBasePlayer& seat, int index) {
  const Node back = deck.takeCardBack();
  const Seconds flight = seat.isOwn() ? kOwnCardFlight : kOpponentCardFlight;
  animate(back)
      .flyTo(seat.dealTarget(index), flight)
      .ease(Ease::Linear)
      .then([this, back, &seat, index, deal = dealNumber] {
        deck.giveBack(back);
        if (deal == dealNumber) seat.receiveCard(index);
      });
}

void TLMNRoomController::stopDeal() {
  // Stopping the task prevents further cards from leaving; the new number disowns those already
  // flying.
  dealing.stop();
  ++dealNumber;
}

// Turns

Task TLMNRoomController::SendCard(GamePacket packet) {
  const int senderId = packet.GetInt(ParamKey::USER_ID);
  const int nextId = packet.GetInt(ParamKey::USER_ACTIVE);
  const int type = packet.GetInt(ParamKey::CARD_TYPE);
  Cards cards = validCards(packet.GetIntArray(ParamKey::CARD_LIST));
  // Only the player plays from the own hand: a card of it named in another's play stays in the hand.
  if (senderId != myInfo().SFS_ID)
    std::erase_if(cards, [this](CardId card) { return holds(player.hand.cards(), card); });
  turn.isFirstGame = false;
  // This has to precede both the new cards, which would otherwise be turned face down with the old
  // ones, and the countdown, which reads isNewRound to decide on the pass button.
  checkNewRound(packet);
  SoundManager::PlaySound(soundOfPlay(type, cards));
  // Playing the four pairs uses up the offer, so the flag falls before the buttons are considered.
  if (type == static_cast<int>(TLMNCardType::FOUR_PAIR_SEQUENCE) && senderId == myInfo().SFS_ID) {
    isShowingButonFourPair = false;
  }
  if (isShowingButonFourPair) player.showButtons(nextId == myInfo().SFS_ID);

  for (const auto* key : {ParamKey::KILL_INFORMATION, ParamKey::RETURN_MONEY}) {
    for (const TLMNMoneyChange& change : TLMNMoneyChange::parseList(packet.GetString(key))) {
      if (BasePlayerView* seat = seatOf(change.sfsId)) seat->ChangeMoney(change.money);
    }
  }

  TLMNUtilities::SortCardsList(cards);
  // The next player's taps are judged against these cards, so they must be in place before the
  // turn passes.
  turn.currentCards = cards;
  // The seat acts before the table: an opponent's cards are first put at the pile they come from,
  // and the own ones leave the hand so that sorting it no longer moves them.
  if (TLMNBasePlayer* sender = GetPlayerBySFSId(senderId)) sender->SendCard(cards);
  table.SortSendCards(cards);
  passTurn(senderId, nextId);
  // The task stays open for this long so that the play can be seen before the queue goes on.
  co_await seconds(kPlayDisplay);
}

void TLMNRoomController::Pass(const GamePacket& packet) {
  const int nextId = packet.GetInt(ParamKey::USER_ACTIVE);
  turn.isFirstGame = false;
  checkNewRound(packet);
  passTurn(packet.GetInt(ParamKey::PASS_USER_ID), nextId);
  // This follows passTurn, because stopping the player's own countdown hides the buttons.
  if (isShowingButonFourPair) player.showButtons(nextId == myInfo().SFS_ID);
}

// Ends a wait for four pairs: the turn is where the server says.
void TLMNRoomController::ReactiveUser(const GamePacket& packet) {
  checkNewRound(packet);
  TLMNBasePlayer* active = GetPlayerBySFSId(packet.GetInt(ParamKey::USER_ACTIVE));
  if (active) active->CountDownTime();
  // If the turn came to the player, the countdown has just shown the buttons, and they must stay.
  if (std::exchange(isShowingButonFourPair, false) && active != &player) player.hideButtons();
}

void TLMNRoomController::TurnOnSendCardButton(const GamePacket&) {
  // The flag brings the buttons back after the plays and passes of others, until the four pairs
  // are played, a turn is reassigned or the table is reset.
  isShowingButonFourPair = true;
  player.showButtons(false);
}

void TLMNRoomController::WaitForFourPairSequence(const GamePacket& packet) {
  if (!isShowingButonFourPair) player.hideButtons();
  table.SetTimeWaitFourPair(packet.GetInt(ParamKey::TIME));
}

void TLMNRoomController::checkNewRound(const GamePacket& packet) {
  // The turn keeps the last play even when a new round begins, so code that answers the table has
  // to look at this flag and not only at the cards.
  turn.isNewRound = packet.GetBool(ParamKey::NEW_ROUND);
  if (turn.isNewRound) table.turnFaceDown();
}

void TLMNRoomController::passTurn(int fromId, int toId) {
  // The old countdown stops before the new one starts. Both ids may name the same seat, and the
  // reverse order would then end the turn it had just begun.
  if (TLMNBasePlayer* from = GetPlayerBySFSId(fromId)) from->StopCountDownTime();
  if (TLMNBasePlayer* to = GetPlayerBySFSId(toId)) to->CountDownTime();
}

// The end of a game

void TLMNRoomController::FinishCard(const GamePacket& packet) {
  TLMNBasePlayer* seat = GetPlayerBySFSId(packet.GetInt(ParamKey::USER_ID));
  if (seat) seat->ShowPlayerRank(packet.GetInt(ParamKey::RANK));
  // The others may play on; this only ends the player's own picking.
  if (seat == &player) isStarting = false;
}

void TLMNRoomController::Die13Card(const GamePacket& packet) {
  TLMNBasePlayer* seat = GetPlayerBySFSId(packet.GetInt(ParamKey::USER_ID));
  if (seat) seat->ShowPlayerRank(kFrozenRank);
  // An unknown id gives a null seat, which also returns here.
  if (seat != &player) return;
  player.showSpecialHand(kThirteenCardsLeft);
  isStarting = false;
}

// Holds the queue until the table is reset.
void TLMNRoomController::EndGame(const GamePacket& packet) {
  // A game won on the deal may end before the cards have all arrived: the rest of the hand shows at once, no pile fills
  // behind the result, and the queue waits for the reset as after any game.
  stopDeal();
  // The last index makes the seat show each card it holds, including those whose backs have not
  // landed.
  player.receiveCard(TLMNUtilities::kHandSize - 1);
  isStarting = false;
  isAnimationStarting = true;
  player.endHand();
  // A second result restarts the ten seconds instead of being cut short by the first one's timer.
  ResetGame.stop();
  ResetGame = after(kResultDisplay, [this] { processReset(); });

  const QString results = packet.GetString(ParamKey::RESULT_GAME);
  logLine("Result: " + results);
  for (const TLMNResultInfo& result : TLMNResultInfo::parseList(results)) {
    showResult(result, packet.ContainKey(ParamKey::IMMEDIATE_WIN_RESULT));
  }
  for (const TLMNImmediateWin& win : TLMNImmediateWin::parseList(packet.GetString(ParamKey::IMMEDIATE_WIN_RESULT))) {
    TLMNBasePlayer* seat = GetPlayerBySFSId(win.sfsId);
    if (const auto picture = win.picture(); seat && picture) seat->showSpecialHand(*picture);
  }
  // This empties only the piles and their counts; the rows revealed by showResult stay until the
  // reset.
  for (TLMNEnemyPlayer* enemy : enemies) enemy->hideCards();
}

void TLMNRoomController::showResult(const TLMNResultInfo& result, bool instantWin) {
  TLMNBasePlayer* seat = GetPlayerBySFSId(result.sfsId);
  if (!seat) return;
  if (seat->isOwn() && result.money != 0) {
    SoundManager::PlaySound(result.money > 0 ? SoundManager::WIN : SoundManager::LOSE);
  }
  seat->StopCountDownTime();
  seat->setResult(result.money);
  seat->ShowPlayerRank(result.rank);
  seat->ChangeMoney(result.money);

  // After an instant win only a winning opponent shows cards.
  if (instantWin && (seat->isOwn() || result.money <= 0)) return;
  seat->showRemainingCards(result.cardsLeft, GetSpecialCardsList(result.cardsLeft, result.specialCards));
  // A loser with a full hand never played a card. The first rank is excepted, and instant wins are
  // too, since there nobody had the chance to play.
  if (!instantWin && result.rank != 1 && result.cardsLeft.size() == TLMNUtilities::kHandSize) {
    seat->showSpecialHand(kThirteenCardsLeft);
  }
}

void TLMNRoomController::processReset() {
  // A new game can begin while a result is still showing. The pending timer would then clear the
  // new hand in the middle of play.
  ResetGame.stop();
  stopDeal();
  isStarting = isAnimationStarting = isShowingButonFourPair = false;
  // The quick choice is the player's setting and survives; the rest returns to its defaults. The
  // empty table also tells DealCard that nobody has moved yet. Assigning in place keeps the seats'
  // references to the turn valid.
  turn = {.isQuickChoice = turn.isQuickChoice};
  table.clear();
  player.Reset();
  for (TLMNEnemyPlayer* enemy : enemies) enemy->Reset();
  // The queue resumes last, so that waiting packets meet a table that is already cleared.
  playNext();
}

}  // namespace veska
