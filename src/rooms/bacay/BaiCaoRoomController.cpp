/*
 * Plays a round from two packets. The first brings every hand and outcome, which wait in
 * dataEndGame while three tasks count the time, deal card backs and collect the stakes. The second
 * is not read; it only lets the waiting outcomes be shown at the seats. Start and end both go
 * through stopRound(), which cancels the tasks in roundTasks and removes whatever is still flying.
 * processReset() clears the cards ten seconds after an end, or as soon as a new round starts.
 */
#include "rooms/bacay/BaiCaoRoomController.h"

#include "core/net/SFS.h"
#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "core/text/ConstText.h"
#include "core/text/ShortMoney.h"
#include "core/ui/LoadingManager.h"
#include "core/ui/SoundManager.h"

namespace veska {
namespace {

constexpr int kOpponentSeats = 5;
constexpr Seconds kCountDownDelay = 0.1;
constexpr Seconds kDealPauseStep = 0.1;  // at a full table; each free seat adds as much
constexpr double kDealtBackScale = 1.5;
constexpr Seconds kOwnCardFlight = 0.3;
constexpr Seconds kOpponentCardFlight = 0.4;
constexpr Seconds kChipFlight = 0.5;
constexpr double kPotBounce = 1.25;
constexpr Seconds kPotBounceTime = 0.15;
constexpr Seconds kResultDisplay = 10;
constexpr std::int64_t kMillisecondsPerSecond = 1000;

// A player named again is paid once, by the first entry.
std::vector<BaiCaoPlayerResult> parseResults(const GamePacket& packet) {
  std::vector<BaiCaoPlayerResult> results;
  for (const ParamObject& entry : packet.GetObjects("data")) {
    // An entry without cards took no part in the round and gets no result.
    if (!entry.ContainKey("card")) continue;
    if (std::ranges::find(results, entry.GetInt("sfsid"), &BaiCaoPlayerResult::sfsId) != results.end()) continue;
    Cards cards = parseCards(entry.GetString("card"));
    // The seats have slots and backs for three cards only.
    if (cards.size() > BaiCaoPlayerResult::kHandSize) cards.resize(BaiCaoPlayerResult::kHandSize);
    // Without its key a score would read as none at all ("bù").
    const int point = entry.ContainKey("point") ? entry.GetInt("point") : BaiCaoPlayerResult::kNoPoint;
    results.push_back({entry.GetInt("sfsid"), cards, entry.GetLong("changed_chip"), point});
  }
  return results;
}

}  // namespace

BaiCaoRoomController::BaiCaoRoomController(Node root) : QueuedRoomController(root, ConstText::NotifyExitBaiCao) {
  countDownDelay = kCountDownDelay;
  countDownHidesNotice = true;
  for (int seat = 0; seat < kOpponentSeats; ++seat) enemies.push_back(&attachSeat<BaiCaoEnemyPlayer>(deck));
  queue.atOnce(CommandKey::START_GAME, method(&BaiCaoRoomController::StartGame));
  queue.holding(CommandKey::END_GAME, method(&BaiCaoRoomController::EndGame));
}

void BaiCaoRoomController::SetGameRoomInfo(const GamePacket& packet) {
  betMoneyTable = packet.GetLong(ParamKey::BET_MONEY);
  QueuedRoomController::SetGameRoomInfo(packet);
}

void BaiCaoRoomController::ExitGame() {
  // Between rounds the player goes straight to the lobby. During one they have to confirm, and the
  // server is sent USER_EXIT instead of a lobby request.
  if (!isStarting) {
    LoadingManager::ENABLE(true);
    return leaveTable();
  }
  confirmation().Ask(ConstText::NotifyExitBaiCao, {this, [this] {
                                                     LoadingManager::ENABLE(true);
                                                     send(GamePacket(CommandKey::USER_EXIT));
                                                   }});
}

void BaiCaoRoomController::leaveTable() { SFS::Instance().RequestJoinGameLobbyRoom(gameHelper().currentGid); }

// The deal

void BaiCaoRoomController::StartGame(const GamePacket& packet) {
  hideCountDown();
  processReset();
  // The last round's amounts go as this one's stakes are laid.
  for (BasePlayerView* seat : seats) seat->hideResult();
  dataEndGame = parseResults(packet);
  isStarting = true;

  // A player who only watches has no entry, and their own hand stays empty.
  const auto own = std::ranges::find(dataEndGame, myInfo().SFS_ID, &BaiCaoPlayerResult::sfsId);
  if (own != dataEndGame.end()) player.takeHand(own->cards);
  // The own seat is always in the list, then the opponents seated now. Each task gets its own
  // copy, so somebody who sits down during the deal is not dealt in.
  Players players{&player};
  std::ranges::copy_if(enemies, std::back_inserter(players), &BaiCaoEnemyPlayer::isTaken);

  roundTasks.push_back(start(countRoundTime(packet.GetLong("time_waiting") / kMillisecondsPerSecond)));
  roundTasks.push_back(start(DealCard(players)));
  roundTasks.push_back(start(collectStakes(players, packet.GetLong("bet_money"), packet.GetLong("total_bet_money"))));
}

Task BaiCaoRoomController::DealCard(Players players) {
  SoundManager::PlaySound(SoundManager::DEAL_MANY_CARD);
  // The fewer the players, the slower the deal: with six seats and two players it waits 0.1 * (1 +
  // 6 - 2) = 0.5 s after each card, at a full table 0.1 s.
  const Seconds pause = kDealPauseStep * static_cast<double>(1 + seats.size() - players.size());
  for (int index = 0; index < BaiCaoPlayerResult::kHandSize; ++index) {
    for (BaiCaoBasePlayer* seat : players) {
      flyCardBack(*seat, index);
      co_await seconds(pause);
    }
  }
  // The last back may still be in the air: at a full table the wait after it is 0.1 s and its
  // flight 0.4 s. A result handled now finds cards not yet received, which reveal() has to show
  // itself.
  playNext();
}

// A back leaves the deck larger than a card and shrinks to a card's size on its way.
void BaiCaoRoomController::flyCardBack(BaiCaoBasePlayer& seat, int index) {
  const Node back = deck.makeCardBack();
  const Seconds flight = seat.isOwn() ? kOwnCardFlight : kOpponentCardFlight;
  // stopRound() finds the backs to remove as children of this node.
  back.setParent(flights);
  back.setScale(kDealtBackScale);
  animate(back).scaleTo(1, flight).ease(Ease::Linear);
  animate(back).flyTo(seat.dealTarget(index), flight).ease(Ease::Linear).then([back, &seat, index] {
    seat.receiveCard(index);
    back.destroy();
  });
}

Task BaiCaoRoomController::collectStakes(Players players, Money stake, Money total) {
  for (BaiCaoBasePlayer* seat : players) {
    seat->showStakePaid(stake);
    flyChip(betMoneyTable, seat->root.worldPosition(), ChipTotal.worldPosition());
  }
  // The pot appears when the chips land. Its amount is the server's total, not a sum of the
  // stakes.
  co_await seconds(kChipFlight);
  ChipTotal.set("text", shortMoneyText(total));
  ChipTotal.show();
  animate(ChipTotal).pulse({kPotBounce, 1}, kPotBounceTime);
}

Task BaiCaoRoomController::countRoundTime(std::int64_t secondsLeft) {
  // Decrements before showing, so 15 seconds run from 14 down to 1 and the label is then cleared;
  // 0 or less shows nothing.
  while (--secondsLeft > 0) {
    txtTimeGame.setNumber(secondsLeft);
    co_await seconds(1);
  }
  txtTimeGame.setText({});
}

void BaiCaoRoomController::flyChip(Money amount, Point from, Point to) {
  const Node chip = flights.create("rooms/bacay/BaiCaoChip.qml");
  chip.set("text", shortMoneyText(amount));
  chip.setWorldPosition(from);
  animate(chip).flyTo(to, kChipFlight).then([chip] { chip.destroy(); });
}

// The result

// Holds the queue until the table is reset. The outcome is used up, so a repeated end pays nothing twice.
void BaiCaoRoomController::EndGame(const GamePacket&) {
  // Comes first, so that the deal cannot send more backs over the revealed hands.
  stopRound();
  // A repeated end starts the ten seconds anew instead of leaving two resets pending.
  ResetGame.stop();
  ResetGame = after(kResultDisplay, [this] { processReset(); });
  for (BaiCaoEnemyPlayer* enemy : enemies) enemy->hideSampleCard();
  for (const BaiCaoPlayerResult& result : std::exchange(dataEndGame, {})) showResult(result);
}

void BaiCaoRoomController::showResult(const BaiCaoPlayerResult& result) {
  // The cast holds because the constructor and the player member attach only Ba cây seats. A
  // player who has left since the deal has no seat, and the null is skipped.
  auto* seat = static_cast<BaiCaoBasePlayer*>(seatOf(result.sfsId));
  if (!seat) return;
  const Money change = result.changedChip;
  if (seat->isOwn() && change != 0) SoundManager::PlaySound(change > 0 ? SoundManager::WIN : SoundManager::LOSE);
  seat->setResult(change);
  seat->showPoint(result.point);
  if (change > 0) flyChip(change, {0, 0}, seat->root.worldPosition());
  // Starts from the stored balance, not from the label lowered by the stake. With 500 chips and a
  // stake of 100, a net change of -100 gives 400 and one of +100 gives 600.
  seat->ChangeMoney(change);
  seat->reveal(result.cards);
}

void BaiCaoRoomController::stopRound() {
  isStarting = false;
  // A deal left running would go on adding backs to the flights cleared below.
  for (const TaskHandle& task : std::exchange(roundTasks, {})) task.stop();
  for (const Node& flight : flights.children()) {
    animate(flight).stop();
    flight.destroy();
  }
  txtTimeGame.setText({});
  ChipTotal.hide();
}

void BaiCaoRoomController::processReset() {
  // A new round can begin while the last result is still displayed; the pending reset would then
  // wipe the new hands.
  ResetGame.stop();
  stopRound();
  player.Reset();
  for (BaiCaoEnemyPlayer* enemy : enemies) enemy->Reset();
  // Releases the queue that EndGame() holds, also when a new round cuts the display short.
  playNext();
}

}  // namespace veska
