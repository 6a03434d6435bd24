/*
 * Plays the rounds of a quick dice game from the room's packets: dispatch picks a handler by
 * command, the handler reads the packet into totals, a throw or a settlement, and the side views,
 * trend bar and countdown are painted from those. A stake is composed locally in bettype and
 * betMoney and leaves only through Bet. Throws and settlements are shown after a delay, so
 * lastThrow, throwHidden and pendingSettlement hold what has arrived but is not shown yet. A new
 * betting phase cuts a waiting reveal short, while an accepted bet or hiding the game stores a
 * waiting settlement early.
 */
#include "minigames/taixiumini/LuckyGame.h"

#include "core/net/SFS.h"
#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "core/ui/LoadingManager.h"
#include "core/ui/SoundManager.h"

namespace veska {
namespace {

namespace Command = LuckyMiniCommandKey;
namespace Key = LuckyMiniParamKey;

constexpr int kBettingPhase = 1;
constexpr Money kSmallestStake = 1000;
constexpr int kSmallestTai = 11;
constexpr int kNotEnoughMoney = 1;
constexpr int kRoundNotStarted = 2;

constexpr Seconds kAlertTime = 3;
constexpr Seconds kRevealDelay = 6;
constexpr Seconds kCoveredRevealDelay = 11;
constexpr Seconds kSettlementDelay = 6;

constexpr auto kStartSound = "Sounds/TaiXiuMini/Start";
constexpr auto kResultSound = "Sounds/TaiXiuMini/Sum%1";

std::optional<LuckyBet> pairAt(const GamePacket& packet, const char* key) {
  return LuckyBet::parse(packet.GetString(key));
}

// Any other type counts as nothing, a long too.
double sideTotal(const GamePacket& packet, const char* key) {
  if (packet.TypeOf(key) == WireType::Double) return packet.GetDouble(key);
  return packet.TypeOf(key) == WireType::Int ? packet.GetInt(key) : 0;
}

}  // namespace

LuckyGame::LuckyGame(Node root) : Component(root) {
  bindControls();
  listen(Tag::GameController, &LuckyGame::OnSFSResponse);
}

void LuckyGame::bindControls() {
  // Each child of "amounts" carries its own stake in its "amount" property, read once here, so the
  // set of chips is decided by the scene and not by this code.
  for (const Button chip : part("amounts").children()) {
    chip.onClick([this, amount = chip.get("amount").toLongLong()] { ChooseMoney(amount); });
  }
  onClick("allIn", [this] { ChooseMoney({}); });
  onClick("clearBet", [this] { ClearBet(); });
  onClick("bet", [this] { Bet(); });
  onClick("mask", [this] { ShowMask(); });
  onClick("openCup", [this] { cup->Open(); });
  onClick("openHistory", [this] { history->Open(); });
  onClick("openSoiCau", [this] { soiCau->Open(); });
  onClick("openGuide", [this] { guide->Open(); });
  onClick("leave", [this] { Close(); });
}

void LuckyGame::onPause(bool paused) {
  // Only the way into the background resets the game, and only while it is on screen.
  if (paused && root.active()) reset();
}

void LuckyGame::reset() {
  countdown.showUnknown();
  // betMoney is not cleared here: the labels go back to "..." because no side is chosen, and the
  // amount appears again on the side chosen next.
  totalBet = totalUser = userBet = {};
  diceContainer.root.hide();
  bettype.reset();
  for (const LuckySideView* side : {&tai, &xiu}) {
    side->setChosen(false);
    side->showComposed({});
    side->clearWin();
  }
}

void LuckyGame::greet() {
  Label(part("name")).setText(myInfo().NAME);
  showBalance();
  ShowAlert("Chờ Tí Nhé...");
}

void LuckyGame::requestState() const { SFS::Instance().SendRoomRequest(GamePacket(Command::GetLuckyGameInfo)); }

// Only asks the room to let the player go. dispatch has no case for the answer, so it ends up in
// onOtherReply.
void LuckyGame::Close() const {
  SFS::Instance().SendRoomRequest(GamePacket(Command::USER_EXIT));
  LoadingManager::ENABLE(true);
}

// Composing a stake

void LuckyGame::ChooseType(LuckySide side) {
  bettype = side;
  tai.setChosen(side == LuckySide::Tai);
  xiu.setChosen(side == LuckySide::Xiu);
  showComposed();
  animate(part("amounts")).pulse({1.05, 1}, 0.12);
}

void LuckyGame::ChooseMoney(std::optional<Money> amount) {
  if (!bettype) return alertNoSide();
  // Chips add up but stop at the balance: with 50000 composed and 120000 owned, a chip of 100000
  // gives 120000, not 150000. No amount means the whole balance, whatever was composed before.
  betMoney = amount ? std::min(betMoney + *amount, balance()) : balance();
  showComposed();
}

void LuckyGame::ClearBet() {
  betMoney = 0;
  viewOf(bettype.value_or(LuckySide::Xiu)).showComposed(0);
}

void LuckyGame::Bet() {
  // The checks run in this order and the first that fails gives the only message; nothing is sent
  // and the composed stake stays as it was.
  if (const QString reason = closedReason(); !reason.isEmpty()) return ShowAlert(reason);
  if (betMoney < kSmallestStake) return ShowAlert("Tối thiểu phải cược 1000 chip");
  if (countdown.isWaiting()) return ShowAlert("Chưa bắt đầu ván cược mới");
  if (!bettype) return alertNoSide();

  // The side travels as its enum number, Tai 0 and Xiu 1, so 50000 on Xỉu is sent as "1#50000".
  // Reordering LuckySide would change what the room is told.
  const QString bet = QString("%1#%2").arg(static_cast<int>(*bettype)).arg(betMoney);
  SFS::Instance().SendRoomRequest(GamePacket(Command::LuckyBetChip).Put(Key::betMoney, bet));
  // The composed stake is dropped on sending, without waiting for the answer; the player's own
  // figure changes only when onBetAccepted brings it. The side stays chosen for a further stake.
  betMoney = 0;
  viewOf(*bettype).showComposed({});
}

void LuckyGame::showComposed() {
  // Both sides are blanked first, so that changing sides moves the amount across instead of
  // leaving it on both.
  tai.showComposed({});
  xiu.showComposed({});
  if (bettype) viewOf(*bettype).showComposed(betMoney);
}

void LuckyGame::alertNoSide() { ShowAlert(isTaiXiu ? "Bạn chưa chọn Tài hay Xỉu" : "Bạn chưa chọn Chẵn hay Lẻ"); }

void LuckyGame::ShowMask() {
  // Takes effect from the next throw: onThrow reads isMask once, for both the cover and the length
  // of the delay.
  isMask = !isMask;
  maskOff.show(!isMask);
}

// The room's replies. Each is read whole before anything changes.

void LuckyGame::OnSFSResponse(const GamePacket& packet) {
  try {
    // When a field cannot be read, the rest of the packet's handling is skipped, the panels
    // included, and the error is only logged.
    dispatch(packet);
    // A panel not yet made has asked for nothing.
    for (LuckyPanel* panel :
         std::initializer_list<LuckyPanel*>{history.ifCreated(), cup.ifCreated(), soiCau.ifCreated()}) {
      if (panel) panel->onExtensionResponse(packet);
    }
  } catch (const protocol::ProtocolError& error) {
    logLine("Unreadable reply " + packet.cmd + ": " + error.what());
  }
}

void LuckyGame::dispatch(const GamePacket& packet) {
  if (packet.cmd == Command::JOIN_LUCKY_MINi_GAME) return LoadingManager::ENABLE(false);
  if (packet.cmd == Command::GetLuckyGameInfo) return onState(packet);
  if (packet.cmd == Command::LuckyStartEvent) return onPhase(packet);
  if (packet.cmd == Command::LuckyBet) return onBetAccepted(packet);
  if (packet.cmd == Command::LuckyBetFail) return onBetRefused(packet);
  if (packet.cmd == Command::LuckyMaxBetting) return ShowAlert("Mức cược tối đa cho mỗi bên là 10.000M");
  if (packet.cmd == Command::UpdateBetInfo) return onTotals(packet);
  if (packet.cmd == Command::LuckyResult) return onThrow(packet);
  if (packet.cmd == Command::LuckyResultDetail) return onSettlement(packet);
  // The panels' replies have no case above either, so a game's override receives them too and must
  // let them pass.
  onOtherReply(packet);
}

void LuckyGame::onState(const GamePacket& packet) {
  const QString trend = packet.GetString(Key::LogTx);
  const auto stakes = pairAt(packet, Key::luckyTotalBet), players = pairAt(packet, Key::luckyTotalUser);
  // Must come before the totals and the trend are written: in the betting phase it clears all
  // figures through ResetInfo, and it may paint the older trend of a throw that was still waiting.
  UpdateCountDownTime(packet.GetInt(Key::timeType), packet.GetInt(Key::time));
  paintTrend(historyBar, trend);
  // An unreadable pair leaves the totals alone, but the phase and the trend have been applied by
  // then.
  if (!stakes || !players) return;
  totalBet = *stakes;
  totalUser = *players;
  ShowBetData();
}

void LuckyGame::onPhase(const GamePacket& packet) {
  const int timeType = packet.GetInt(Key::timeType);
  UpdateCountDownTime(timeType, packet.GetInt(Key::time));
  // The sound belongs to the phase event alone; entering a round already open for bets goes
  // through onState and stays silent.
  if (timeType == kBettingPhase) SoundManager::PlaySound(kStartSound);
}

void LuckyGame::UpdateCountDownTime(int timeType, int time) {
  hideResultEffect();
  // Waiting only puts out the winning side's light and starts the countdown. Stakes and dice stay
  // visible until betting opens again.
  if (timeType != kBettingPhase) return countdown.beginWaiting(time);
  // A throw not yet revealed belongs to the round that just ended: it goes on the trend without lighting a side.
  if (revealing.running()) {
    revealing.stop();
    if (lastThrow) paintResult(*lastThrow);
  }
  throwHidden = false;
  ResetInfo();
  diceContainer.hideCover();
  diceContainer.root.hide();
  countdown.beginBetting(time);
}

void LuckyGame::onBetAccepted(const GamePacket& packet) {
  const auto stakes = pairAt(packet, Key::luckyTotalBet), players = pairAt(packet, Key::luckyTotalUser),
             own = pairAt(packet, Key::luckyUserBet);
  // A balance of another wire type rejects the whole reply, so that the figures and the balance
  // change together or not at all.
  if (!stakes || !players || !own || packet.TypeOf(Key::NowMoney) != WireType::Long) return;
  totalBet = *stakes;
  totalUser = *players;
  userBet = *own;
  // A settlement that still waits to be shown is older than this balance.
  storePendingSettlement();
  storeBalance(packet.GetLong(Key::NowMoney));
  showBalance();
  ShowBetData();
}

void LuckyGame::onBetRefused(const GamePacket& packet) {
  const int reason = packet.GetInt(Key::LuckyBetFailReason);
  if (reason == kNotEnoughMoney) return ShowAlert("Not enough money!");
  // An unknown reason writes the current alert again, which keeps its text and restarts its time
  // on screen.
  ShowAlert(reason == kRoundNotStarted ? "New session not start yet" : Alert.text());
}

void LuckyGame::onTotals(const GamePacket& packet) {
  const auto players = pairAt(packet, Key::luckyTotalUser);
  if (!players) return;
  // Here the stakes come as two separate numbers while the players still come as a pair. The
  // player's own stake is not part of this message and stays as it is.
  totalBet = {.taiChip = sideTotal(packet, Key::TaiMoney), .xiuChip = sideTotal(packet, Key::XiuMoney)};
  totalUser = *players;
  ShowBetData();
}

// The result

void LuckyGame::onThrow(const GamePacket& packet) {
  const auto faces = parseLuckyFaces(packet.GetString(Key::NumDice));
  if (!faces) return;
  lastThrow = Throw{*faces, packet.GetString(Key::LogTx)};
  countdown.hideTime();
  diceContainer.ShowDice(*faces, isMask);
  throwHidden = true;
  // Ends the wait of an earlier throw, so that only the latest one has a timed reveal.
  revealing.stop();
  // A cover stays on the dice until the player drags it off or the next round begins.
  revealing = after(isMask ? kCoveredRevealDelay : kRevealDelay, [this] { ShowHistoryNow(); });
}

// A triple counts by its sum like any other throw.
void LuckyGame::ShowHistoryNow() {
  if (!lastThrow) return;
  throwHidden = false;
  // The sum is part of the sound's name: faces 5, 3 and 2 play "Sounds/TaiXiuMini/Sum10".
  SoundManager::PlaySound(QString(kResultSound).arg(sumOf(lastThrow->numdice)));
  const bool taiWins = paintResult(*lastThrow);
  tai.highlight(taiWins);
  xiu.highlight(!taiWins);
}

bool LuckyGame::paintResult(const Throw& shown) const {
  const int sum = sumOf(shown.numdice);
  paintTrend(historyBar, shown.logTX);
  // The same throw can win on different sides in the two games: 5, 3, 2 makes 10, which is Xỉu by
  // size but even, so it wins on the Tài side of the other game. With 5, 3, 3 the sum is 11 and
  // both answers turn round.
  const bool taiWins = isTaiXiu ? sum >= kSmallestTai : sum % 2 == 0;
  if (isTaiXiu) eye.setSprite(trendDot(!taiWins));
  return taiWins;
}

void LuckyGame::onSettlement(const GamePacket& packet) {
  const auto record = LuckyWinRecord::parse(packet.GetString(Key::ResultChip));
  if (!record) return;
  // Kept beside the task, so that the balance can be stored before the delay is over. The task has
  // its own copy of the record for showing the wins.
  pendingSettlement = record;
  settling = start(showSettlement(*record));
}

Task LuckyGame::showSettlement(LuckyWinRecord record) {
  co_await seconds(kSettlementDelay);
  // Does nothing if the balance was already stored during the wait; the wins below are still shown
  // from the task's copy.
  storePendingSettlement();
  showBalance();

  LuckySideView* moving = nullptr;
  for (const LuckySide side : {LuckySide::Tai, LuckySide::Xiu}) {
    if (record.won.of(side) <= 0) continue;
    moving = &viewOf(side);
    moving->writeWin(record.won.of(side));
  }
  // With no win on either side the task ends here, straight after the balance is written.
  if (!moving) co_return;
  co_await moving->raiseWin();
  tai.clearWin();
  xiu.clearWin();
}

void LuckyGame::storePendingSettlement() {
  // The record is taken out before it is stored, so whichever caller comes first stores it and the
  // later ones find nothing. An old settlement therefore cannot overwrite a newer balance.
  if (const auto record = std::exchange(pendingSettlement, {})) storeSettlement(*record);
}

// Labels

void LuckyGame::ShowAlert(const QString& text) {
  Alert.setText(text);
  // Without this an earlier alert's timer would wipe the new text: alerts at 0 and 2 seconds would
  // both vanish at 3, instead of the second lasting until 5.
  alertClearing.stop();
  alertClearing = after(kAlertTime, [this] { Alert.setText({}); });
}

void LuckyGame::ResetInfo() {
  totalBet = totalUser = userBet = {};
  ShowBetData();
}

void LuckyGame::ShowBetData() {
  for (const LuckySide side : {LuckySide::Tai, LuckySide::Xiu}) {
    viewOf(side).showFigures(totalBet.of(side), totalUser.of(side), userBet.of(side));
  }
}

void LuckyGame::showBalance() const { txtChipUser.setText(Utilities::GetStringMoneyByLongBigSmall(balance())); }

void LuckyGame::hideResultEffect() const {
  tai.highlight(false);
  xiu.highlight(false);
}

}  // namespace veska
