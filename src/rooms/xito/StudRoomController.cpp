/*
 * Plays a hand of stud from the server's packets. StartGame takes the antes and launches the
 * subclass's deal; Raise, Check and Fold each close one seat's turn and open the next through
 * giveTurn; FinishGame shows money and hands. BetTotal, isRaised and isOpened carry the betting
 * from packet to packet. In the shared code a button only sends a request, and the table changes
 * when the server's packet arrives.
 */
#include "rooms/xito/StudRoomController.h"

#include "core/net/ParamKey.h"
#include "core/text/ConstText.h"
#include "core/ui/SoundManager.h"

namespace veska {
namespace {

constexpr Seconds kShowdownDisplay = 10;
constexpr Seconds kWalkoverDisplay = 5;  // everybody else has folded

// A negative amount counts as zero, so a charge cannot add chips.
void charge(BasePlayerView& seat, Money amount) {
  seat.UpdateChip(addMoney(seat.user().Chip, -std::max<Money>(amount, 0)));
}

}  // namespace

StudRoomController::StudRoomController(Node root, int seatCount, int handSize)
    : StakeRoomController(root, {.exitWarning = ConstText::NotifyExitXT,
                                 .cannotPay = "Bạn không đủ tiền tham gia ván chơi. Vui lòng nạp thêm!",
                                 .waiting = "Ðang chờ ván mới bắt đầu.",
                                 .playing = "Bàn đang chơi, vui lòng chờ giây lát."}),
      View(attach<XTInGameView>("betting", method(&StudRoomController::requestAction))),
      CardView(attach<XTCardView>("deck", root, seatCount, handSize)) {
  for (int seat = 0; seat < seatCount; ++seat) InfoAllView.push_back(&attachSeat<XTPlayerView>());

  // The start does not wait its turn behind queued packets; StartGame plays those out itself
  // through catchUp.
  queue.atOnce(XTCommandKey::START_GAME, method(&StudRoomController::StartGame));
  queue.queued(XTCommandKey::RAISE, method(&StudRoomController::Raise));
  queue.queued(XTCommandKey::CHECK, method(&StudRoomController::Check));
  queue.queued(XTCommandKey::FOLD, method(&StudRoomController::Fold));
  queue.holding(XTCommandKey::FINISH_GAME, [this](const GamePacket& packet) { showResult(FinishGame(packet)); });
}

XTPlayerView* StudRoomController::playerInHand(int sfsId) const {
  XTPlayerView* seat = playerOf(sfsId);
  return seat && isReady(*seat) ? seat : nullptr;
}

// The start of a hand

// A start that repeats the one of the running hand would take the ante twice.
void StudRoomController::StartGame(const GamePacket& packet) {
  // The comparison holds only while a hand is running, so an equal packet after the result does
  // start a new hand.
  if (!seats[kOwnSeat]->isTaken() || (State == TableState::Started && packet == lastStart)) return;
  lastStart = packet;
  // Otherwise a first bet equal to the last one of the previous hand would be dropped as a repeat.
  lastBet = GamePacket({});
  const std::vector<int> players = parseInts(packet.GetString(ParamKey::USER_LIST), '#');
  const Cards ownCards = parseCards(packet.GetString(ParamKey::CARD_LIST), ',');
  const int firstPlayerId = packet.GetInt(ParamKey::USER_FIRST_RAISE);
  // Must run before the pot is zeroed and the new antes are taken: a leftover bet still charges
  // its seat and overwrites BetTotal.
  catchUp();
  beginHand();
  clearTable();

  std::vector<int> order;
  BetTotal = 0;
  for (const int id : players) {
    // The ante is counted before the seat is looked up, so someone without a seat here still adds
    // to the pot: four ids at an ante of 100 open it at 400.
    BetTotal = addMoney(BetTotal, CASH_IN);
    XTPlayerView* seat = playerOf(id);
    // A seat made ready below is skipped if its id comes again, so it pays and is dealt to once.
    if (!seat || isReady(*seat)) continue;
    charge(*seat, CASH_IN);
    showPlayer(*seat, seat->user());
    setReady(*seat, true);
    order.push_back(seat->ClientPos);
  }
  CardView.setCards(kOwnSeat, ownCards);
  // Comes after the loop because it shows the pot.
  beginBettingRound();
  dealing = playOut(firstDeal(order, firstPlayerId));
}

// Whatever is left of the last hand must not play on into the new one, but its money counts.
void StudRoomController::catchUp() {
  // Each pass stops a deal and lets the queue go on, or closes a result. The packet played may
  // itself bring a deal or a result, so the test repeats.
  while (dealing.running() || State == TableState::Result) {
    dealing.stop();
    State == TableState::Result ? finishResult() : queue.HandleNextWork();
  }
}

bool StudRoomController::showPickedCard(const GamePacket& packet) {
  constexpr int kHidden = 0, kOpen = 1;
  SoundManager::PlaySound(SoundManager::SELECT_CARD);
  const XTPlayerView* seat = playerInHand(packet.GetInt(ParamKey::USER_ID));
  // Without the card, a missing key would read as the ace of spades.
  const CardId picked = packet.ContainKey(ParamKey::CARD_ID) ? packet.GetInt(ParamKey::CARD_ID) : XTCardItem::kUnknown;
  if (!seat) return false;

  XTCardItem& hidden = CardView.card(seat->ClientPos, kHidden);
  XTCardItem& open = CardView.card(seat->ClientPos, kOpen);
  open.show(false);
  // Another player's picked card becomes known only with this packet, while the own cards were
  // named at the start.
  if (!seat->isOwn()) {
    open.setId(picked);
    return false;
  }
  // With 7 hidden and 20 open, picking 7 lays them as 20, 7, so the picked card ends in the open
  // place.
  if (picked == hidden.Id()) CardView.setCards(kOwnSeat, {open.Id(), picked});
  // The own player gets to see the hidden card as well; for other seats the method has returned by
  // now.
  hidden.show(false);
  hidden.DarkLight(true);
  return true;
}

// Betting

void StudRoomController::beginBettingRound() {
  isRaised = isOpened = false;
  IsFirstRaise = true;
  for (XTPlayerView* seat : InfoAllView) seat->HideAction();
  // The pot carries over between rounds, and only the current bet goes back to 0.
  View.ShowBetGameCurrent(BetTotal, 0);
}

void StudRoomController::giveTurn(int sfsId, BetMoment moment) {
  XTPlayerView* seat = playerOf(sfsId);
  if (seat) seat->ShowCountDown(XTConst::TIME_COUNT_DOWN);
  // An id without a seat also takes the buttons away, so those of the last turn do not linger.
  seat && seat->isOwn() ? View.ShowBtnActions(moment, raiseOptions()) : View.hideBtnActions();
}

void StudRoomController::requestAction(XTAction action) {
  // Fold and check have commands of their own. Other actions travel as their number in XTAction,
  // so reordering that enum would change what is sent.
  if (action == XTAction::Fold) return send(GamePacket(XTCommandKey::FOLD));
  if (action == XTAction::Check) return send(GamePacket(XTCommandKey::CHECK));
  send(GamePacket(XTCommandKey::RAISE).Put(ParamKey::ACTION_RAISE_XT, static_cast<int>(action)));
}

// A bet that comes when no hand is being played is stale, and would take chips that the server has not taken.
// Every bet adds to the pot, so one just like the last, pot and all, is a repeat.
void StudRoomController::Raise(const GamePacket& packet) {
  if (State != TableState::Started || packet == lastBet) return;
  lastBet = packet;
  const Money amount = packet.GetLong(ParamKey::BET_MONEY);
  const auto code = static_cast<XTAction>(packet.GetInt(ParamKey::ACTION_RAISE_XT));
  // The server's total replaces the local sum and is not added to it.
  BetTotal = packet.GetLong(ParamKey::BET_MONEY_TOTAL);
  View.ShowBetGameCurrent(BetTotal, amount);

  if (XTPlayerView* seat = playerOf(packet.GetInt(ParamKey::USER_ID))) {
    // isRaised still tells of the bets before this one, as it is set only further down. The first
    // Raise of a round is therefore shown as a raise and the next as a call.
    const XTAction action = code == XTAction::Raise && isRaised ? XTAction::Call : code;
    if (seat->isOwn()) IsFirstRaise = false;
    charge(*seat, amount);
    // A bet that takes the last chips gets this voice whatever its code.
    if (seat->user().Chip == 0) {
      XTDataHelper::playAllMoneyVoice();
    } else if (code >= XTAction::Raise && code <= XTAction::RaiseAll) {
      playBetVoice(action);
    }
    endTurn(*seat, action);
  }
  isRaised = isOpened = true;
  giveTurn(packet.GetInt(ParamKey::USER_FIRST_RAISE), BetMoment::AfterBet);
  View.HideRaiseParent();
}

void StudRoomController::Check(const GamePacket& packet) {
  XTDataHelper::playVoice(XTAction::Check);
  if (XTPlayerView* seat = playerOf(packet.GetInt(ParamKey::USER_ID))) endTurn(*seat, XTAction::Check);
  // Also tells a deal that is still running that the first turn is over.
  isOpened = true;
  giveTurn(packet.GetInt(ParamKey::USER_FIRST_RAISE), BetMoment::AfterCheck);
  View.HideRaiseParent();
}

// The turn moves on even without a seat: one who leaves in turn has lost it by the time of the fold.
void StudRoomController::Fold(const GamePacket& packet) {
  XTDataHelper::playVoice(XTAction::Fold);
  View.HideRaiseParent();
  if (XTPlayerView* seat = playerOf(packet.GetInt(ParamKey::USER_ID))) {
    // From here playerInHand no longer finds this seat, so the showdown neither turns up nor names
    // its cards.
    setReady(*seat, false);
    endTurn(*seat, XTAction::Fold);
    CardView.SetEnableBackCard(seat->ClientPos, true);
    if (seat->isOwn()) closeChoices();
  }
  const int nextId = packet.GetInt(ParamKey::USER_FIRST_RAISE);
  // Nobody is to act next, so no ring starts and no buttons appear.
  if (nextId == XTConst::kNobody) return;
  isOpened = true;
  // A fold leaves the choices of the next player as they were: they depend on whether somebody has
  // bet in this round.
  giveTurn(nextId, isRaised ? BetMoment::AfterBet : BetMoment::AfterCheck);
}

void StudRoomController::endTurn(XTPlayerView& seat, XTAction action) {
  seat.OnCompleteCountDown();
  showAction(seat, action);
}

// A leaver's cards lie face down until the hand is over.
void StudRoomController::onSeatFreed(BasePlayerView& seat) {
  View.HideRaiseParent();
  CardView.SetEnableBackCard(seat.ClientPos, true);
}

// The end of a hand

Task StudRoomController::FinishGame(GamePacket packet) {
  // A deal left running could still turn cards and give out a turn over the result.
  dealing.stop();
  closeChoices();
  CardView.hideDealBacks();
  for (XTPlayerView* seat : InfoAllView) {
    seat->HideAction();
    seat->OnCompleteCountDown();
  }
  // Comes before the hands are read, so the chips are settled even when everybody else has folded.
  showMoney(packet.GetString(ParamKey::RESULT_GAME));

  const auto hands =
      PlayerCards::parseList(packet.GetString(ParamKey::USER_LIST), packet.GetString(ParamKey::CARD_LIST));
  // A single hand means there is nothing to compare: no cards are turned, and the wait is shorter.
  if (hands.size() == 1) co_return co_await seconds(kWalkoverDisplay);
  for (const PlayerCards& hand : hands) {
    XTPlayerView* seat = playerInHand(hand.sfsId);
    // Cards are replaced only when the list fills the hand exactly; an empty or partial one leaves
    // the seat as it is.
    if (!seat || hand.cards.size() != CardView.hand(seat->ClientPos).size()) continue;
    CardView.setCards(seat->ClientPos, hand.cards);
    for (XTCardItem* card : CardView.hand(seat->ClientPos)) card->show(false);
    nameHand(*seat, hand.cards, packet);
  }
  co_await seconds(kShowdownDisplay);
}

void StudRoomController::showMoney(const QString& results) {
  for (const XTResultInfo& result : XTResultInfo::parseList(results)) {
    XTPlayerView* seat = playerOf(result.sfsId);
    if (!seat) continue;
    seat->ShowChipResult(result.change);
    // The server's final figure overrides whatever the charges during the hand have added up to.
    seat->UpdateChip(result.finalChips);
    // Breaking even, a change of 0, sounds as a win.
    if (seat->isOwn()) SoundManager::PlaySound(result.change >= 0 ? SoundManager::WIN : SoundManager::LOSE);
  }
}

// Runs before a hand as well as after a result, so one that was cut short leaves nothing on the
// table. The pot's value stays until StartGame resets it.
void StudRoomController::clearTable() {
  closeChoices();
  CardView.clear();
  View.HideRaiseParent();
  View.HideBetGameCurrent();
  for (XTPlayerView* seat : InfoAllView) {
    seat->hideHandName();
    seat->OnCompleteCountDown();
  }
}

}  // namespace veska
