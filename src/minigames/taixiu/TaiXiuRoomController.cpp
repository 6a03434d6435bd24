/*
 * Adapts the common dice room to Tài xỉu by handing it the rules, the timings and the history
 * panel, and by overriding how bets are sent, restored and shown. Table updates are handled here
 * and every other packet goes to the base class. CurrentAllBets is the state shared between
 * sending and updating: it holds the stakes already accounted for, so that an update draws only
 * what is new.
 */
#include "minigames/taixiu/TaiXiuRoomController.h"

#include "core/net/CommandKey.h"
#include "core/net/ParamKey.h"
#include "core/net/SFS.h"
#include "engine/Random.h"
#include "minigames/taixiu/TaiXiuHistoryManager.h"
#include "minigames/taixiu/TaiXiuRules.h"

namespace veska {

TaiXiuRoomController::TaiXiuRoomController(Node root)
    : DiceRoomController(root,
                         {.betTypes = TaiXiuRules::betTypes(),
                          .readOutcome = TaiXiuRules::readOutcome,
                          .winningTypes = TaiXiuRules::winningTypes,
                          .roundTime = TaiXiuConst::ROUND_TIME,
                          .revealTime = TaiXiuDice::kSlowRollTime,
                          .exitClosesHistoryWithItsClick = true},
                         historyOf<TaiXiuHistoryManager>()) {}

void TaiXiuRoomController::OnSFSResponse(const GamePacket& packet) {
  if (packet.cmd != CommandKey::UPDATE) return DiceRoomController::OnSFSResponse(packet);
  // An update that arrives after betting has closed is dropped whole and leaves CurrentAllBets as
  // it was.
  if (isBettingOpen()) showAllStakes(packet.GetString(ParamKey::DETAIL_TOTAL_BETS));
}

void TaiXiuRoomController::SendBetRequest(int type, Money stake) {
  SFS::Instance().SendRoomRequest(
      GamePacket(CommandKey::BET).Put(ParamKey::BET_TYPE, type).Put(ParamKey::BET_MONEY, stake));
  // The next update includes this bet, and must not draw it again.
  CurrentAllBets[type] = addMoney(CurrentAllBets.value(type), stake);
}

int TaiXiuRoomController::pickCrowdBet() const {
  using namespace TaiXiuConst;
  const bool onSum = Random::range(0, 2) == 0;
  // Half of the picks fall on the 14 sums and half on the other bets. Random::range leaves out its
  // upper bound, hence the + 1 to include the last type of each group.
  return TXUtil::ToServerBetType(onSum ? Random::range(TOTAL_4, TOTAL_17 + 1) : Random::range(XIU, CONTAIN_6 + 1));
}

bool TaiXiuRoomController::restoreStakes(const GamePacket& info) {
  const QString text = info.GetString(ParamKey::BET_DATA);
  // An empty text means that the player has no stakes, which still clears the table and sets the
  // total to 0. Unreadable text returns false before anything on the table has changed.
  const std::optional<BetList> stakes = text.isEmpty() ? BetList() : TaiXiuRules::readStakes(text);
  if (!stakes) return false;

  table.removeOwnStakes();
  Money total = 0;
  for (const auto& [type, stake] : *stakes) {
    table.AnimatePlayerReBetMoney(type, stake);
    total = addMoney(total, stake);
  }
  setPlayerBettedMoney(total);
  return true;
}

void TaiXiuRoomController::showAllStakes(const QString& text) {
  const std::optional<BetList> stakes = TaiXiuRules::readStakes(text);
  if (!stakes) return logLine("The table's stakes are unreadable");
  // The new stakes replace the old before the loop compares the two. If 500 was known on a type
  // and the player added 100, SendBetRequest has made it 600; an update of 650 then leaves 50 to
  // draw for the others.
  const BetList previous = std::exchange(CurrentAllBets, *stakes);
  for (const auto& [type, stake] : CurrentAllBets) {
    table.AnimateAllPlayerBetMoreMoney(type, TXUtil::GetDifferenceMoney(previous, CurrentAllBets, type));
  }
}

}  // namespace veska
