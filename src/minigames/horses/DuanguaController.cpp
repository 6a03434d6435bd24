/*
 * Drives the race room from the server's replies: OnSFSResponse hands each command to its handler,
 * and the handlers switch the scene between betting and racing. Room info opens whichever phase is
 * under way, the race result closes betting and runs the horses, and the completion reply shows
 * the winnings and opens the next betting. Taps only send requests; the board and the balance
 * change when a reply arrives. slotHorseWin and boardRatios carry the winner and the ratios from
 * one reply to a later one, and countdown holds the clock of the current phase.
 */
#include "minigames/horses/DuanguaController.h"

#include "core/net/SFS.h"
#include "core/state/MyInfo.h"
#include "core/text/Ulti.h"
#include "core/ui/LoadingManager.h"
#include "core/ui/Scenes.h"
#include "core/ui/SettingHelper.h"
#include "core/ui/SoundManager.h"

namespace veska {
namespace {

// The shown time runs out this many seconds before the server's.
constexpr int kClosingTime = 3;
constexpr Seconds kGoldFlight = 0.6;

// The milliseconds come as a long: a time beyond a count of seconds is the longest wait, never a wrapped one.
int secondsAt(const GamePacket& reply, const char* key) { return Ulti::countableSeconds(reply.GetLong(key) / 1000); }

// A reply without a balance leaves the known one standing.
Money chipsOf(const GamePacket& reply) { return reply.FindLong("chip").value_or(myInfo().CHIP()); }

QString slotOf(const std::optional<FinishingOrder>& order) { return order ? order->winningSlot() : QString(); }

void logReply(const char* tag, const GamePacket& reply) { logLine(tag + reply.param.ToJson()); }

}  // namespace

DuanguaController::DuanguaController(Node root) : Component(root) {
  for (const Node& slot : part("slots").children()) {
    lstItemBet.push_back(&attachTo<ItemBetHorseData>(slot, method(&DuanguaController::OnBetHorse)));
  }
  onClick("openHistory", [this] { GetHistoryUserBet(); });
  listen(Tag::GameController, &DuanguaController::OnSFSResponse);
  listen<ConnectionLost>(Tag::GameController, [this](ConnectionLost) {
    // A reply that would lift the loading screen can no longer come.
    LoadingManager::ENABLE(false);
    popupAlert.ShowConnectionLost();
  });
}

// Only from the race's room: once the player has left it, the request would go to a chat room.
void DuanguaController::SendGetGameRoomInfoRequest() const {
  if (SFS::Instance().inGameRoom()) SFS::Instance().SendRoomRequest(GamePacket(CommandKey::GET_GAME_ROOM_INFO));
}

// Neither the balance nor the clock is checked: the server decides.
void DuanguaController::OnBetHorse(const QString& slot) {
  SFS::Instance().SendRoomRequest(
      GamePacket(CommandKey::BET).Put("slot", slot).Put("bm", BetButtons.ChoosingBetMoney()));
}

void DuanguaController::GetHistoryUserBet() const {
  SFS::Instance().GetUserBetHorse(GamePacket(CommandKey::HISTORY_USER_BET));
}

// The room's replies. Each is read whole before anything changes.

void DuanguaController::OnSFSResponse(const GamePacket& packet) {
  try {
    if (packet.cmd == CommandKey::GET_GAME_ROOM_INFO) return GetGameRoomInfoRes(packet);
    if (packet.cmd == CommandKey::RESULT_RACING_HORSE) return BeginRacingHorse(packet);
    if (packet.cmd == CommandKey::RESULT_RACING_HORSE_COMPLETE) return EndRacingHorse(packet);
    if (packet.cmd == CommandKey::BET) return BetHorseRes(packet);
    if (packet.cmd == CommandKey::HISTORY_USER_BET) return ShowHistoryUserBet(packet);
    if (packet.cmd == CommandKey::USER_EXIT) return ChangeScene(GameScene::HomeSceneV2);
  } catch (const protocol::ProtocolError& error) {
    // A broken reply is logged and dropped, and the room stays open for the next one.
    logLine("Unreadable reply " + packet.cmd + ": " + error.what());
  }
}

void DuanguaController::GetGameRoomInfoRes(const GamePacket& reply) {
  logReply("GetGameRoomInfoRes==============", reply);
  // Done before the reading, so that an unreadable reply does not leave the loading screen up.
  LoadingManager::ENABLE(false);
  const HorseBoard board = HorseBoard::read(reply);
  const QString name = reply.ContainKey("uname") ? reply.GetString("uname") : myInfo().NAME;
  const Money chips = chipsOf(reply);
  Money staked = 0;
  for (const auto& [slot, stake] : readStakesBySlot(reply.GetSFSObject("myBets"))) staked = addMoney(staked, stake);
  const bool isRun = reply.GetBool("isrun");
  const int time = secondsAt(reply, isRun ? "timeremain" : "timebet");
  // A player who enters during a race does not see it run, but EndRacingHorse needs its winner for
  // the heading.
  slotHorseWin = slotOf(FinishingOrder::read(reply));

  SoundManager::PlaySound(SoundManager::ENTER_ROOM);
  showBoard(board);
  // Only shown: the balance that stakes are taken from stays the player's own until a race settles.
  userInfo.ShowInfoUser(name, chips);
  if (reply.ContainKey("myBets")) userInfo.updateInfoBet(myInfo().CHIP(), staked);
  if (!isRun) return openBetting(time);
  closeBetting();
  countdown = start(showTimeNextTurn(time));
}

void DuanguaController::BeginRacingHorse(const GamePacket& reply) {
  logReply("RESULT_RACING_HORSE==============", reply);
  const auto order = FinishingOrder::read(reply);
  // Assigned even when the order is missing, so that the last race's winner cannot appear in this
  // one's result.
  slotHorseWin = slotOf(order);
  if (!order) return;

  closeBetting();
  raceSoundsOn = true;
  SettingHelper::setPlayMusic(false);
  SoundManager::PlaySound(SoundManager::DUANGUA_RACE);
  panelBetBoard.hide();
  horseController.Run(*order);
  // Asking ifCreated avoids making a panel just to hide it.
  if (const PanelResultEndRace* panel = panelHistory.ifCreated()) panel->Hide();
  if (const PanelResultEndRace* panel = panelResultEndRace.ifCreated()) panel->Hide();
  lstBetWhenHorseRun.root.show();
}

void DuanguaController::EndRacingHorse(const GamePacket& reply) {
  logReply("RESULT_RACING_HORSE_COMPLETE==============", reply);
  const HorseBoard board = HorseBoard::read(reply);
  const Money chips = chipsOf(reply);
  const int time = secondsAt(reply, "timebet");
  const QString heading = slotHorseWin + "  x" + QString::number(reply.GetInt("ratio"));
  std::optional<std::vector<HorseBet>> result;
  if (reply.ContainKey("result")) result = readHorseBets(reply.GetSFSArray("result"));

  endRaceSounds();
  horseController.EndRace();
  panelReady.Hide();
  lstBetWhenHorseRun.root.hide();
  userInfo.updateInfoBet(chips, 0);
  // Must come before showBoard below, which replaces boardRatios with those of the next race.
  panelResultEndRace->AddNewDataBoard(boardRatios);
  panelResultEndRace->showResult(heading, result);
  if (result) {
    for (const HorseBet& bet : *result) {
      const Node row = panelResultEndRace->getHorseMyPetBySlot(bet.slot);
      if (row && bet.chipwin > 0) start(AnimatePlayerGetMoney(row.worldPosition()));
    }
    // Stored only with a result; without one, the reply's balance is merely shown.
    myInfo().setCHIP(chips);
  }
  panelBetBoard.show();
  openBetting(time);
  showBoard(board);
}

// The reply has no status: every one is an accepted stake, the player's own unless it names someone else.
void DuanguaController::BetHorseRes(const GamePacket& reply) {
  logReply("BetHorseRes==============", reply);
  ItemBetHorseData* item = getItemBoardBetById(reply.GetString("slot"));
  const Money stake = reply.GetLong("bm");
  // A stake below nothing would pay the player for betting.
  if (!item || stake < 0) return;

  MyInfo& me = myInfo();
  const bool isNamed = reply.ContainKey("uname");
  const bool namesMe = isNamed && reply.GetString("uname") == me.NAME;
  // Only a reply with the player's name draws on the balance, and only when the balance covers the
  // stake, so the subtraction cannot go below zero.
  if (namesMe && me.CHIP() >= stake) {
    lstBetWhenHorseRun.SetData(item->id, reply.GetInt("ratio"), stake);
    me.setCHIP(me.CHIP() - stake);
    userInfo.updateChipUser(me.CHIP());
  }
  // Runs whoever placed the stake; the figure of the player's own bets below leaves out the stakes
  // of others.
  item->UpdateBetSlot(stake);
  if (namesMe || !isNamed) userInfo.updateBetMoney(stake);
}

void DuanguaController::ShowHistoryUserBet(const GamePacket& reply) {
  logReply("HISTORY_USER_BET==============", reply);
  const auto order = FinishingOrder::read(reply);
  const QString heading = order ? winnerText({order->winningSlot(), reply.GetInt("horsewinratio")}) : QString();
  panelHistory->showHistory(heading, readHorseBets(reply.GetSFSArray("history")));
}

// The board and its countdowns

void DuanguaController::showBoard(const HorseBoard& board) {
  for (const auto& [slot, ratio] : board.ratios) {
    ItemBetHorseData* item = getItemBoardBetById(slot);
    if (!item) continue;
    item->SetRatioBetSlot(ratio);
    // A slot missing from the totals keeps the sum it shows.
    if (board.totals.contains(slot)) item->SetSumBetSlot(board.totals.at(slot));
  }
  // Stops at the shorter of the two lists: surplus winners are ignored and surplus labels keep
  // their text.
  for (std::size_t i = 0; i < std::min(board.recentWinners.size(), lstHistoryWin.size()); ++i) {
    Label(lstHistoryWin[i].part("winner")).setColouredText(winnerText(board.recentWinners[i]));
  }
  // An empty board keeps the old ratios, since EndRacingHorse shows them with the result.
  if (!board.ratios.empty()) boardRatios = board.ratios;
  lstBetWhenHorseRun.Init();
}

ItemBetHorseData* DuanguaController::getItemBoardBetById(const QString& slot) const {
  const auto found = std::ranges::find(lstItemBet, slot, &ItemBetHorseData::id);
  return found == lstItemBet.end() ? nullptr : *found;
}

void DuanguaController::openBetting(int time) {
  // Clears away the earlier phase first, so that its clock no longer runs and the next-turn panel
  // is gone.
  closeBetting();
  countdown = start(showTimeBetRemain(time));
  for (ItemBetHorseData* item : lstItemBet) item->RunFakeBetAnimation();
}

void DuanguaController::closeBetting() {
  countdown.stop();
  panelRemainTime.hide();
  StopBetFakeClient();
}

void DuanguaController::StopBetFakeClient() const {
  for (const ItemBetHorseData* item : lstItemBet) item->StopRunFake();
}

// Given 10, the label starts at 7. After seven seconds countdownValue is 3, so StopReceiveBet is
// called, and the label stays at zero for the last three seconds. The stop is repeated on each
// remaining tick, so a countdown that starts at 2 also closes, after its first second.
Task DuanguaController::showTimeBetRemain(int countdownValue) {
  while (countdownValue > 0) {
    TxtTimeBet.setText(Ulti::convertCountDownTimeToText(std::max(countdownValue - kClosingTime, 0)));
    co_await seconds(1);
    if (--countdownValue > kClosingTime) continue;
    panelReady.StopReceiveBet();
    StopBetFakeClient();
  }
}

// Given 5, the label runs from 5 to 1. The panel stays up afterwards until closeBetting hides it.
Task DuanguaController::showTimeNextTurn(int countdownValue) {
  panelRemainTime.show();
  for (; countdownValue > 0; --countdownValue) {
    TxtRemainNextRun.setText(Ulti::convertCountDownTimeToText(countdownValue));
    co_await seconds(1);
  }
}

Task DuanguaController::AnimatePlayerGetMoney(Point beginPos) {
  imgGoldAnimation.show();
  imgGoldAnimation.setWorldPosition(beginPos);
  // Waiting for the landing makes the balance label react only when the gold arrives. The label's
  // own animation is not awaited, so the gold vanishes at once.
  co_await animate(imgGoldAnimation).flyTo(userInfo.TxtChipUser.worldPosition(), kGoldFlight);
  playBetHorse(animate(userInfo.TxtChipUser));
  imgGoldAnimation.hide();
}

void DuanguaController::endRaceSounds() {
  // The exchange lets this act once per race, whether the race ends or the room is hidden first.
  // Without it, leaving between races would switch the music on.
  if (!std::exchange(raceSoundsOn, false)) return;
  SettingHelper::setPlayMusic(true);
  SoundManager::StopSound(SoundManager::DUANGUA_RACE);
}

}  // namespace veska
