// The replies of one game, from the deal to the result. One that names an unknown seat or card is played without it.
#include "core/net/CommandKey.h"
#include "core/net/ParamKey.h"
#include "core/ui/SoundManager.h"
#include "rooms/phom/PhomRoomController.h"

namespace veska {
namespace {

constexpr Seconds kDealInterval = 0.01;
constexpr Seconds kDealLanding = 0.5;
constexpr Seconds kStepPause = 0.3;
constexpr Seconds kRevealInterval = 0.1;

// A balance that the packet lacks, or gives as anything but a long, is not zero: it is not told.
std::optional<Money> balanceIn(const GamePacket& packet, const QString& key) {
  // With no balance told, the seat still floats the change but leaves its chips label alone.
  return packet.TypeOf(key) == WireType::Long ? std::optional(packet.GetLong(key)) : std::nullopt;
}

}  // namespace

// Handlers that wait between steps are coroutines and go through playInTurn; the ones wrapped by
// method are plain functions that return at once. The start of a game is one of these, and hands
// its long part, the deal, to playOut.
void PhomRoomController::routeGame() {
  using Room = PhomRoomController;
  queue.holding(CommandKey::StartGameOK, method(&Room::AnimateStartGameOK));
  playInTurn(CommandKey::StartTurnOK, &Room::AnimateStartTurnOK);
  playInTurn(CommandKey::DrawCardOK, &Room::AnimateDrawCardOK);
  queue.queued(CommandKey::DiscardOK, method(&Room::AnimateDiscardOK));
  queue.queued(CommandKey::DiscardNG, method(&Room::AnimateDiscardNG));
  playInTurn(CommandKey::MeldCardsOK, &Room::AnimateMeldCardsOK);
  playInTurn(CommandKey::LayDownOK, &Room::AnimateLayDownOK);
  playInTurn(CommandKey::SendCardsOK, &Room::AnimateSendCardsOK);
  playInTurn(CommandKey::PlayerEndGameOK, &Room::AnimatePlayerEndGameOK);
}

// The server gives the hand with every own move; a reply without one leaves the player the hand on the table, so
// that the move goes on. An empty text would be a hand without cards, which no move leaves: it gives no hand either.
bool PhomRoomController::takeOwnHand(const GamePacket& packet, const Cards& arrived) {
  const QString text = packet.GetString(ParamKey::Combination);
  if (text.isEmpty()) {
    PlayerSlot.keepHand(arrived);
    return true;
  }
  const auto hand = PhomUtil::ToCombination(text);
  if (hand) PlayerSlot.takeHand(*hand);
  return hand.has_value();
}

Cards PhomRoomController::tableCards(Cards cards) const {
  std::erase_if(cards, [this](CardId card) { return !isTableCard(card); });
  return cards;
}

// An unknown seat and an empty pile give the same answer, so the caller has one case to test.
std::optional<CardId> PhomRoomController::lastDiscardOf(int sfsId) const {
  const PhomSlot* seat = GetSlotById(sfsId);
  return seat ? seat->lastDiscard() : std::nullopt;
}

// The deal

// It may come while the last result is still on show, so it clears the table itself.
void PhomRoomController::AnimateStartGameOK(const GamePacket& packet) {
  // Comes before the reset: the routine that ends a game waits and then resets the table itself,
  // which would wipe a game already dealt.
  stopRoutines();
  resetTable(packet.GetInt(ParamKey::StartSlotId));
  clearCountDown();
  IsGameStarted = true;
  CurrentRound = 1;
  deck.showPile(true);
  playOut(AnimateDealCard(packet));
}

// The packet is taken by value because the coroutine goes on after its caller has returned, when a
// reference could point to a packet that is gone.
Task PhomRoomController::AnimateDealCard(GamePacket packet) {
  SoundManager::PlaySound(SoundManager::DEAL_MANY_CARD);
  const std::vector<PhomSlot*> players = GetAllActiveSlots();
  int left = kDeckSize;
  // One card to each seat in turn, nine times round: four players see 36 cards fly, and the count
  // on the pile drops by one with each.
  for (int round = 0; round < PhomUtil::kHandSize; ++round) {
    for (PhomSlot* seat : players) {
      deck.setCardsLeft(--left);
      seat->AnimateDrawCard();
      co_await seconds(kDealInterval);
    }
  }
  // The server's count replaces the one run down above, which knows only of nine cards a seat.
  deck.setCardsLeft(packet.GetInt(ParamKey::DeckSize));
  co_await seconds(kDealLanding);
  // A malformed hand starts no turn; a missing one does, as takeOwnHand then keeps the hand on the
  // table.
  if (takeOwnHand(packet)) startTurn(packet.GetInt(ParamKey::StartSlotId), true, {});
}

// Turns

Task PhomRoomController::AnimateStartTurnOK(GamePacket packet) {
  // The old marks go first, as a new one may be set a few lines below.
  deck.HideAllCardNoticeMarks();
  CurrentRound = packet.GetInt(ParamKey::Round);
  PreviousSlotId = packet.GetInt(ParamKey::PreviousSlotId);
  const int playerId = packet.GetInt(ParamKey::StartTurnSlotId);
  const Cards recommended = PhomUtil::ToCards(packet.GetString(ParamKey::RecommendedEatenCardIds));
  if (GetSlotById(playerId) == &PlayerSlot) {
    const auto discard = lastDiscardOf(PreviousSlotId);
    // With at least two recommended cards, the previous player's newest discard is marked. That
    // player's id was stored just above, and a seat with no discard yet gets no mark.
    if (discard && recommended.size() >= 2) deck.AnimateGoUpAndDownNoticeMark(*discard);
    PlayerSlot.AnimateSortHandZone();
  }
  co_await seconds(kStepPause);
  startTurn(playerId, false, recommended);
}

void PhomRoomController::startTurn(int sfsId, bool isStartGame, const Cards& recommended) {
  PhomSlot* seat = GetSlotById(sfsId);
  // The id is kept even if no seat answers to it; the animation and the ring are then left out.
  turnPlayerId = sfsId;
  if (seat == &PlayerSlot) PlayerSlot.AnimateStartTurn(isStartGame, recommended);
  if (seat) seat->CountDownTime(TurnTime);
}

Task PhomRoomController::AnimateDrawCardOK(GamePacket packet) {
  // A stale move is dropped before it makes a sound or changes the count or a card.
  if (isStaleMoveOf(packet.GetInt(ParamKey::DrawnCardSlotId))) co_return;
  SoundManager::PlaySound(SoundManager::DEAL_ONE_CARD);
  deck.setCardsLeft(packet.GetInt(ParamKey::DeckSize));
  PhomSlot* seat = GetSlotById(packet.GetInt(ParamKey::DrawnCardSlotId));
  if (seat) seat->AnimateDrawCard();
  co_await seconds(kStepPause);
  // For another player the flying card back is all there is to show; what follows concerns the own
  // hand.
  if (seat != &PlayerSlot) co_return;
  const int drawn = packet.GetInt(ParamKey::DrawnCardId);
  if (!takeOwnHand(packet, tableCards({drawn}))) co_return;

  // An id that names no card must not index the deck. The mask is then left out, but the next move
  // is still offered.
  if (isCardId(drawn)) deck.SetMaskColor(drawn, PhomColor::DrawnCardColor);
  co_await offerNextMove();
}

// The player has taken a card, from the pile or from a neighbour.
Task PhomRoomController::offerNextMove() {
  // Drawing and eating are two ways to the same point, so both buttons go, whichever was used.
  PlayerSlot.HideButton(PhomButton::Draw);
  PlayerSlot.HideButton(PhomButton::Meld);
  co_await seconds(kStepPause);
  PlayerSlot.DecideToShowLayDownOrDiscardButton();
}

void PhomRoomController::AnimateDiscardOK(const GamePacket& packet) {
  const int discarderId = packet.GetInt(ParamKey::DiscardSlotId);
  if (isStaleMoveOf(discarderId)) return;
  SoundManager::PlaySound(SoundManager::DANH_1_LA);
  // Removes the refusal that AnimateDiscardNG may have left, now that a discard went through.
  Message.setText({});
  PhomSlot* seat = GetSlotById(discarderId);
  if (!seat) return;
  // Nobody is on turn between a discard and the next start of a turn.
  turnPlayerId = kNoTurn;
  const int card = packet.GetInt(ParamKey::DiscardedCardId);
  // The player's own discard comes out of the own hand, so being a real card is enough; another
  // player's must also pass isTableCard.
  if (seat == &PlayerSlot ? isCardId(card) : isTableCard(card)) {
    // The order matters: laying out every pile again gives the previous last discard its plain
    // colour, and addDiscard colours the whole pile the same way. The mark of the newest card must
    // therefore come last.
    for (PhomSlot* each : GetAllActiveSlots()) each->AnimateSortDiscardZone();
    seat->addDiscard(card);
    deck.SetMaskColor(card, PhomColor::LastDiscardedCardColor);
  }
  seat->AnimateEndTurn();
  if (seat == &PlayerSlot) takeOwnHand(packet);
}

void PhomRoomController::AnimateDiscardNG(const GamePacket&) {
  // A refusal that comes when the turn has passed must not bring the button back.
  if (!isMyTurn()) return;
  Message.setText("Không được dánh bài phá phỏm này.");
  PlayerSlot.ShowButton(PhomButton::Discard);
}

Task PhomRoomController::AnimateMeldCardsOK(GamePacket packet) {
  if (isStaleMoveOf(packet.GetInt(ParamKey::EatenSlotId))) co_return;
  SoundManager::PlaySound(SoundManager::PHOM_TAO_PHOM);
  const int card = packet.GetInt(ParamKey::BeEatenCardId);
  const int moved = packet.GetInt(ParamKey::BeMovedCardId);
  const Money price = packet.GetLong(ParamKey::ChangedMoney);
  const int laidOffRound = packet.GetInt(ParamKey::LaidOffRound);
  const int gameRound = packet.GetInt(ParamKey::GameRound);

  // A discard of the round's starter fills the gap, so that the piles stay even.
  PhomSlot* oldStarter = GetSlotById(packet.GetInt(ParamKey::OldRoundStarterId));
  if (PhomSlot* eaten = GetSlotById(packet.GetInt(ParamKey::BeEatenSlotId))) {
    eaten->removeDiscard(card);
    // Taken off one pile before it is put on the other: if the old starter is also the seat that
    // was eaten from, the reverse order would lose the card. An unknown starter does not keep the
    // card from reaching the eaten seat's pile.
    if (isTableCard(moved) && oldStarter) oldStarter->removeDiscard(moved);
    if (isTableCard(moved)) eaten->addDiscard(moved);
    eaten->AnimateMinusMoney(price, balanceIn(packet, ParamKey::BeEatenSlotNewMoney));
    eaten->AnimateShowBeLaidOffRound(laidOffRound, gameRound);
  }
  PhomSlot* eater = GetSlotById(packet.GetInt(ParamKey::EatenSlotId));
  if (eater) {
    if (isTableCard(card)) eater->addEatenCard(card);
    // The payer loses the whole price while the eater sees it less the house's share: 1000 shows
    // as -1000 at one seat and +950 at the other.
    eater->AnimatePlusMoney(PhomUtil::eatGain(price), balanceIn(packet, ParamKey::EatenSlotNewMoney));
    eater->AnimateShowLaidOffRound(laidOffRound, gameRound);
  }
  AnimateMarkRoundStarter(packet.GetInt(ParamKey::NewRoundStarterId));
  // The hand is read only when the player is the eater, so another's eat leaves the own hand
  // alone. The eaten card is passed along for a reply that brings no hand.
  if (eater == &PlayerSlot && takeOwnHand(packet, tableCards({card}))) co_await offerNextMove();
}

Task PhomRoomController::AnimateLayDownOK(GamePacket packet) {
  if (isStaleMoveOf(packet.GetInt(ParamKey::LaidDownSlotId))) co_return;
  SoundManager::PlaySound(SoundManager::PHOM_HA_PHOM);
  PhomSlot* seat = GetSlotById(packet.GetInt(ParamKey::LaidDownSlotId));
  if (!seat) co_return;
  const LaidDownRows rows{PhomUtil::ToCards(packet.GetString(ParamKey::UpperLaidDownCards)),
                          PhomUtil::ToCards(packet.GetString(ParamKey::LowerLaidDownCards))};
  // Both rows are given whole each time. Another player's go through tableRows first, the player's
  // own as they came.
  seat->AnimateSortLayDownZones(seat == &PlayerSlot ? rows : tableRows(rows));
  if (seat != &PlayerSlot) co_return;

  PlayerSlot.clearSelection();
  PlayerSlot.HideMeldBorders();
  PlayerSlot.HideButton(PhomButton::LayDown);
  co_await seconds(kStepPause);
  // Without a readable hand no further button is offered.
  if (!takeOwnHand(packet)) co_return;
  co_await seconds(kStepPause);
  PlayerSlot.DecideToShowSendCardOrDiscardButton(PhomUtil::ToCards(packet.GetString(ParamKey::RecommendedSentCards)));
}

Task PhomRoomController::AnimateSendCardsOK(GamePacket packet) {
  if (isStaleMoveOf(packet.GetInt(ParamKey::SentSlotId))) co_return;
  SoundManager::PlaySound(SoundManager::PHOM_HA_PHOM);
  const auto groups = PhomUtil::ConvertStringToSentGroups(packet.GetString(ParamKey::SentGroups));
  // Read as a whole before any row moves: one malformed group and no seat changes.
  if (!groups) co_return;
  // The player sends from the own hand; another player's sent cards cannot come from it.
  const bool isMine = GetSlotById(packet.GetInt(ParamKey::SentSlotId)) == &PlayerSlot;
  for (const SentGroup& group : *groups) {
    PhomSlot* taker = GetSlotById(group.TakenSlotId);
    if (taker) taker->AnimateSortLayDownZones(isMine ? group.rows : tableRows(group.rows));
  }
  co_await seconds(kStepPause);
  if (!isMine || !takeOwnHand(packet)) co_return;
  // After sending, a discard is what remains of the turn.
  PlayerSlot.HideButton(PhomButton::SendCard);
  PlayerSlot.ShowButton(PhomButton::Discard);
}

// The end of a game

Task PhomRoomController::AnimatePlayerEndGameOK(GamePacket packet) {
  // The turn, marks, message, rings and notes are cleared before the records are read, so the game
  // ends even when they are malformed.
  IsGameStarted = false;
  turnPlayerId = kNoTurn;
  deck.HideAllCardNoticeMarks();
  Message.setText({});
  PlayerSlot.clearSelection();
  for (PhomSlot* seat : allSlots) {
    seat->AnimateEndTurn();
    seat->clearNote();
  }
  const auto records = PhomUtil::ConvertStringToSlots(packet.GetString(ParamKey::Slots));
  // Neither the reveal nor the reset below is reached then; the next deal clears the table itself.
  if (!records) co_return;
  NextGame.hide();
  // The player's own seat is kept even if it is the one named, so that its result can still be
  // shown.
  if (PhomSlot* leaver = GetSlotById(packet.GetInt(ParamKey::ExitedPlayerId)); leaver && !leaver->isOwn()) {
    leaver->AnimateExit();
  }

  bool isWin = false;
  for (const PhomSlotRecord& record : *records) {
    PhomSlot* seat = GetSlotById(record.SfsId);
    if (!seat || record.IsWatcher) continue;
    isWin |= seat->isOwn() && record.IsWin;
    // An opponent's hand is filtered and put wholly into Trashs. GetSortedCards then returns it in
    // the same order, melds first.
    seat->AnimateShowCombination(
        seat->isOwn() ? record.combination : Combination{.Trashs = tableCards(record.combination.GetSortedCards())});
    co_await seconds(kRevealInterval);
    // The player may have left meanwhile.
    if (GetSlotById(record.SfsId) == seat) showResult(*seat, record, *records);
  }
  // Someone who only watches hears the winning sound, whoever won. IsWatcher must be read here,
  // before resetTable clears it.
  SoundManager::PlaySound(IsWatcher || isWin ? SoundManager::WIN : SoundManager::LOSE);

  co_await seconds(PhomSlot::END_GAME_WAIT_TIME);
  resetTable(packet.GetInt(ParamKey::StartSlotId));
}

void PhomRoomController::showResult(PhomSlot& seat, const PhomSlotRecord& record,
                                    const std::vector<PhomSlotRecord>& records) {
  record.IsWin ? seat.AnimatePlusMoney(record.ChangedMoneyInfo, record.GoldInfo)
               : seat.AnimateMinusMoney(record.ChangedMoneyInfo, record.GoldInfo);
  const bool isSomeoneRummy = std::ranges::any_of(records, PhomUtil::isRummy);
  // When somebody has a rummy, the other seats show their money alone; the rummy itself and a
  // loser for all still get their banner, and no score appears.
  if (!isSomeoneRummy || PhomUtil::isRummyOrLoseForAll(record)) seat.AnimateShowEndGameStatus(record.EndGameStatusInfo);
  if (!isSomeoneRummy && PhomUtil::CanShowScore(record, records))
    seat.AnimateShowScore(record.combination.GetAllScore());
}

void PhomRoomController::resetTable(int roundStarterId) {
  NextGame.show();
  IsWatcher = false;
  turnPlayerId = kNoTurn;
  for (PhomSlot* seat : allSlots) seat->Reset();
  deck.HideAllCardNoticeMarks();
  deck.setCardsLeft(kDeckSize);
  Message.setText({});
  // Must follow the loop above, as Reset takes the starter's mark off each seat.
  AnimateMarkRoundStarter(roundStarterId);
}

}  // namespace veska
