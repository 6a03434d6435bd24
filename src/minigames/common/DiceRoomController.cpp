#include "minigames/common/DiceRoomController.h"

#include "core/net/CommandKey.h"
#include "core/net/Messages.h"
#include "core/net/ParamKey.h"
#include "core/net/SFS.h"
#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "core/ui/ChipLabels.h"
#include "core/ui/LoadingManager.h"
#include "core/ui/Scenes.h"
#include "core/ui/SoundManager.h"
#include "engine/platform/Platform.h"

namespace veska {
namespace {

// The client closes its window this many seconds before the server throws.
constexpr int kClosingLead = 2;
constexpr int kTickingFrom = 9;
constexpr Seconds kMessageTime = 1;
constexpr Seconds kLeastPayOutTime = 3;
constexpr Seconds kResultRest = 2;
constexpr int kWinCountSteps = 150;
constexpr Seconds kWinCountTime = 1.5;

QString moneyText(Money money) { return Utilities::GetStringMoneyByLongBigSmall(money); }

// Only from the table: once the player has left it, as a quick way back can before the room opens, the request
// would go to a chat room.
void SendGetGameRoomInfoRequest() {
  if (SFS::Instance().inGameRoom()) SFS::Instance().SendRoomRequest(GamePacket(CommandKey::GET_GAME_ROOM_INFO));
}

// Whoever comes in the last moments of a round waits out the break for the next one. A time before the
// closing lead has nothing left to count, like the lead itself.
int timeLeftAt(int serverTime, int roundTime) {
  const bool tooLate = serverTime >= 0 && serverTime < kClosingLead;
  if (tooLate) return serverTime + TaiXiuConst::BREAK_TIME + roundTime;
  return std::max(serverTime, kClosingLead) - kClosingLead;
}

}  // namespace

DiceRoomController::DiceRoomController(Node root, Game game, HistoryMaker makeHistory)
    : Component(root),
      table(attachTo<DiceTable>(root, game.betTypes, method(&DiceRoomController::OnBetTypeButtonClick))),
      game(std::move(game)),
      makeHistory(std::move(makeHistory)),
      crowd(attachTo<DiceCrowd>(root, Callback<Money>(this, [this](Money stake) {
                                  table.throwCrowdChip(pickCrowdBet(), stake, stakes.buttonOf(stake));
                                }))) {
  onClick("exit", [this] { OnExitClick(); });
  onClick("openHistory", [this] { OnHistoryButtonClick(); });
  listen(Tag::GameController, &DiceRoomController::OnSFSResponse);
  // The loading overlay of a leaving that will never be answered must not cover the way to the login.
  listen<ConnectionLost>(Tag::GameController, [this](ConnectionLost) {
    LoadingManager::ENABLE(false);
    popupAlert.ShowConnectionLost();
  });
  RegistTextChip(PlayerChip);
  setPlayerBettedMoney(0);
}

void DiceRoomController::onStart() {
  LoadingManager::ENABLE(false);
  SendGetGameRoomInfoRequest();
}

void DiceRoomController::OnSFSResponse(const GamePacket& packet) {
  if (packet.cmd == CommandKey::JOIN_GAME_ROOM) return SendGetGameRoomInfoRequest();
  if (packet.cmd == CommandKey::GET_GAME_ROOM_INFO) return onRoomInfo(packet);
  if (packet.cmd == CommandKey::END_GAME) return onEndGame(packet);
  if (packet.cmd == CommandKey::USER_EXIT) {
    SoundManager::PlaySound(SoundManager::EXIT_ROOM);
    ChangeScene(GameScene::HomeSceneV2);
  }
}

// Entering, and the clock

void DiceRoomController::onRoomInfo(const GamePacket& info) {
  const auto chips = info.FindLong(ParamKey::CHIP);
  if (!chips || !info.ContainKey(ParamKey::CURRENT_TIME)) {
    return logLine("The room information lacks the balance or the time");
  }
  const int serverTime = info.GetInt(ParamKey::CURRENT_TIME);
  SoundManager::PlaySound(SoundManager::ENTER_ROOM);
  // This balance is newer than the one that the round being shown settled on.
  settledBalance.reset();
  myInfo().setCHIP(*chips);
  showPlayer();
  // The round being shown plays out; the next window then runs by the server's time, counted on from now.
  if (endRoutine.running()) {
    serverClock = ServerClock{timeLeftAt(serverTime, game.roundTime), Clock::now()};
    return;
  }
  if (!restoreStakes(info)) return logLine("The player's stakes are unreadable");

  // A wait that this information cuts short would have opened the betting.
  if (TimeLeft > game.roundTime) openBetting();
  followServerClock(timeLeftAt(serverTime, game.roundTime));
}

void DiceRoomController::followServerClock(int timeLeft) {
  joinRoutine.stop();
  countDownRoutine.stop();
  TimeLeft = timeLeft;
  joinRoutine = start(joinRound());
}

void DiceRoomController::showPlayer() {
  const MyInfo& me = myInfo();
  showBalance();
  PlayerName.setText(me.NAME);
  const bool facebook = platform().preferences->integer("LoginType", -1) == static_cast<int>(LoginType::Facebook);
  if (!facebook) return PlayerAvatar.showMe();
  // That picture is not on the web service.
  PlayerAvatar.showPlayer({}, me.MY_BOR_AVATAR == -1 ? "-1" : me.BorderAvatarName);
  if (me.sprAvatar) PlayerAvatar.portrait.setSprite(me.sprAvatar);
}

Task DiceRoomController::joinRound() {
  if (TimeLeft > game.roundTime) {
    IsAnimatingEndGame = true;
    Timer.hide();
    for (; TimeLeft > game.roundTime; --TimeLeft) {
      showMessage(QString("Vui lòng chờ %1 giây").arg(TimeLeft - game.roundTime));
      co_await seconds(1);
    }
    openBetting();
  }
  restartCountdown();
  co_await seconds(1);
  Timer.show(countDownRoutine.running());
}

void DiceRoomController::restartCountdown() {
  countDownRoutine.stop();
  countDownRoutine = start(countDown());
}

Task DiceRoomController::countDown() {
  onCountdownStarted();
  while (TimeLeft > 0) {
    --TimeLeft;
    co_await seconds(1);
    timerText.setNumber(TimeLeft);
    Timer.set("share", static_cast<double>(TimeLeft) / game.roundTime);
    if (Timer.active() && TimeLeft >= 1 && TimeLeft <= kTickingFrom) SoundManager::PlaySound(SoundManager::COUNT_DOWN);
  }
  closeBetting();
}

void DiceRoomController::openBetting() {
  IsAnimatingEndGame = false;
  GrayPanel.hide();
}

void DiceRoomController::closeBetting() {
  IsAnimatingEndGame = true;
  GrayPanel.show();
  table.highlight({});
  Timer.hide();
  onBettingClosed();
}

// Betting

// The server never confirms a bet: it is shown and paid for as it is sent.
void DiceRoomController::OnBetTypeButtonClick(int type) {
  if (IsAnimatingEndGame) return;
  SoundManager::PlaySound(SoundManager::BUTTON_CLICK);
  const Money stake = stakes.ChoosingBetMoney();
  if (myInfo().CHIP() < stake) {
    if (!MessagePanel.active()) showMessage("Bạn không đủ tiền để đặt.");
    return;
  }
  SendBetRequest(type, stake);
  myInfo().setCHIP(myInfo().CHIP() - stake);
  showBalance();
  setPlayerBettedMoney(addMoney(PlayerBettedMoney, stake));
  table.throwOwnChip(type, stake, stakes.buttonOf(stake));
}

void DiceRoomController::setPlayerBettedMoney(Money total) {
  PlayerBettedMoney = total;
  BettedMoney.setText(moneyText(total));
}

// The end of a round

void DiceRoomController::onEndGame(const GamePacket& packet) {
  // The end of the round that the player came too late for.
  if (TimeLeft > game.roundTime) return;
  const std::optional<DiceRound> round = parseDiceRound(packet.GetString(ParamKey::DICE_RESULT),
                                                        packet.GetString(ParamKey::GAME_RESULT), game.readOutcome);
  if (endRoutine.running()) {
    endRoutine.stop();
    clearRound();
  }
  serverClock.reset();
  // The stakes were taken from the balance as they were laid. A round that settles none of them, or that
  // cannot be read, says nothing of what became of them: only the server knows the balance now.
  if (PlayerBettedMoney > 0 && !(round && round->result)) SFS::Instance().SendZoneRefreshData();
  // The result may overtake the countdown.
  countDownRoutine.stop();
  if (!GrayPanel.active()) closeBetting();
  IsAnimatingEndGame = true;
  TimeLeft = 0;

  shownRound = round;
  if (round && round->result) settledBalance = round->result->balance;
  endRoutine = start(showRound());
}

Task DiceRoomController::showRound() {
  if (shownRound) {
    revealDice(shownRound->dice);
  } else {
    showMessage("Không đọc được kết quả vòng này.");
  }
  co_await seconds(game.revealTime);
  GrayPanel.hide();
  if (shownRound) {
    table.highlight(game.winningTypes(shownRound->dice));
    keepForHistory(*shownRound);
  }
  if (shownRound && shownRound->result) {
    co_await payOut(*shownRound->result);
  } else {
    co_await seconds(kLeastPayOutTime);
  }
  co_await seconds(kResultRest);

  if (!serverClock) {
    TimeLeft = game.roundTime;
    restartCountdown();
  }
  co_await seconds(1);
  clearRound();
  // A room information that came while the round was shown knows better when the next window closes.
  if (const auto clock = std::exchange(serverClock, std::nullopt)) {
    const int passed = static_cast<int>(std::lround(Clock::now() - clock->receivedAt));
    if (clock->timeLeft - passed <= game.roundTime) openBetting();
    followServerClock(std::max(clock->timeLeft - passed, 0));
    co_return;
  }
  Timer.show();
  openBetting();
}

Task DiceRoomController::payOut(DiceGameResult result) {
  const Seconds began = Clock::now();
  if (result.paid > 0) AnimateWinMoneyGoUp(result.paid);
  TaskHandle lastFlight;
  for (const BetOutcome& bet : result.bets)
    lastFlight = table.AnimatePlayerGetMoney(bet.type, bet.won, part("winSpot"));
  if (result.paid != PlayerBettedMoney) {
    SoundManager::PlaySound(result.paid > PlayerBettedMoney ? SoundManager::WIN : SoundManager::LOSE);
  }
  co_await until([lastFlight] { return !lastFlight.running(); });
  storeSettledBalance();
  co_await untilGameTime(began + kLeastPayOutTime);
  WinMoney.setText(result.paid > 0 ? moneyText(result.paid) : "0");
}

void DiceRoomController::AnimateWinMoneyGoUp(Money winMoney) {
  const Money step = winMoney / kWinCountSteps;
  const auto showSteps = [this, step](double steps) { WinMoney.setText(moneyText(step * static_cast<int>(steps))); };
  winCount = animate(WinMoney).value(0, kWinCountSteps, kWinCountTime, showSteps);
  winCount.then([this, winMoney] { WinMoney.setText(moneyText(winMoney)); });
}

void DiceRoomController::storeSettledBalance() {
  if (const auto balance = std::exchange(settledBalance, std::nullopt)) myInfo().setCHIP(*balance);
}

// Also ends a round whose showing is cut short, so it leaves nothing of that round undone.
void DiceRoomController::clearRound() {
  storeSettledBalance();
  if (const auto round = std::exchange(shownRound, std::nullopt)) keepForHistory(*round);
  table.RemoveChipsInButtons();
  winCount.stop();
  PlayerBettedMoney = 0;
  WinMoney.setText("0");
  BettedMoney.setText("0");
  showBalance();
}

// Around the table

void DiceRoomController::showMessage(const QString& text) {
  Label(MessagePanel.part("text")).setText(text);
  MessagePanel.show();
  messageRoutine.stop();
  messageRoutine = after(kMessageTime, [this] { MessagePanel.hide(); });
}

void DiceRoomController::showBalance() { PlayerChip.setText(moneyText(myInfo().CHIP())); }

void DiceRoomController::keepForHistory(const DiceRound& round) {
  lastRound = round;
  if (DiceHistoryPanel* panel = history.get()) panel->UpdateHistory(round);
}

void DiceRoomController::OnHistoryButtonClick() {
  if (historyShown()) return history->Hide();
  if (!history) {
    history = makeHistory(part("histories"));
    if (lastRound) history->UpdateHistory(*lastRound);
  }
  history->Show();
}

void DiceRoomController::OnExitClick() {
  if (historyShown()) {
    if (game.exitClosesHistoryWithItsClick) SoundManager::PlaySound(SoundManager::BUTTON_CLICK);
    return history->Hide();
  }
  SFS::Instance().SendRoomRequest(GamePacket(CommandKey::USER_EXIT));
  LoadingManager::ENABLE(true);
}

}  // namespace veska
