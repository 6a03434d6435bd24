// What the dice rooms have in common: the endless cycle of betting window, throw and pay-out, the player's
// money in it, and the ways out. The server decides everything; the room keeps the clock and sends bets.
#pragma once

#include "core/net/GamePacket.h"
#include "core/ui/AvatarView.h"
#include "core/ui/PopupAlertManager.h"
#include "minigames/common/DiceCrowd.h"
#include "minigames/common/DiceHistoryPanel.h"
#include "minigames/common/DiceTable.h"
#include "minigames/common/StakeSelector.h"

namespace veska {

class DiceRoomController : public Component {
 protected:
  struct Game {
    std::vector<int> betTypes;
    OutcomeReader readOutcome;
    std::function<std::vector<int>(const Dice&)> winningTypes;
    int roundTime;
    Seconds revealTime;                  // from the result's arrival until the winners are lit
    bool exitClosesHistoryWithItsClick;  // besides the exit's own click
  };

  // Makes the room's history panel in the holder that it is given.
  using HistoryMaker = std::function<DiceHistoryPanel&(const Node& holder)>;
  template <class Panel>
  static HistoryMaker historyOf() {
    return [](const Node& holder) -> DiceHistoryPanel& { return spawn<Panel>(holder); };
  }

  DiceRoomController(Node root, Game game, HistoryMaker makeHistory);

  virtual void SendBetRequest(int type, Money stake) = 0;
  virtual int pickCrowdBet() const = 0;
  // The dice's part in a round: a countdown begins, it has run out, the faces are known.
  virtual void onCountdownStarted() {}
  virtual void onBettingClosed() {}
  virtual void revealDice(const Dice& dice) = 0;
  // For a room that redraws the stakes which the room information lists. False when they are unreadable.
  virtual bool restoreStakes(const GamePacket&) { return true; }
  virtual void OnSFSResponse(const GamePacket& packet);

  bool isBettingOpen() const { return !IsAnimatingEndGame; }
  void setPlayerBettedMoney(Money total);

  DiceTable& table;
  Node GrayPanel = part("shade");

 private:
  void onStart() override;
  void onUpdate(Seconds) override { crowd.followClock(TimeLeft); }
  void onHidden() override { storeSettledBalance(); }

  void onRoomInfo(const GamePacket& info);
  void showPlayer();
  void followServerClock(int timeLeft);
  Task joinRound();
  void restartCountdown();
  Task countDown();
  void openBetting();
  void closeBetting();

  void OnBetTypeButtonClick(int type);

  void onEndGame(const GamePacket& packet);
  Task showRound();
  Task payOut(DiceGameResult result);
  void AnimateWinMoneyGoUp(Money winMoney);
  void storeSettledBalance();
  void clearRound();

  void showMessage(const QString& text);
  void showBalance();
  void keepForHistory(const DiceRound& round);
  bool historyShown() const { return history && history->root.active(); }
  void OnHistoryButtonClick();
  void OnExitClick();

  const Game game;
  const HistoryMaker makeHistory;
  // Made when first opened; until then the room keeps the last round that it is to show.
  Ref<DiceHistoryPanel> history;
  std::optional<DiceRound> lastRound;
  StakeSelector& stakes = attach<StakeSelector>("stakes");
  DiceCrowd& crowd;
  PopupAlertManager& popupAlert = attach<PopupAlertManager>("alert");
  Node Timer = part("clock");
  Label timerText = part("timer");
  Node MessagePanel = part("notice");
  Label PlayerName = part("playerName");
  Label PlayerChip = part("playerChips");
  AvatarView PlayerAvatar = part("avatar");
  Label BettedMoney = part("betted");
  Label WinMoney = part("winMoney");

  // Above the round time while the player waits for the next window.
  int TimeLeft = 0;
  // Set whenever betting is closed, not only while a result shows.
  bool IsAnimatingEndGame = false;
  Money PlayerBettedMoney = 0;
  // The round being shown; nothing when it could not be read.
  std::optional<DiceRound> shownRound;
  // Its balance, which is kept from the player until the pay-out has been seen.
  std::optional<Money> settledBalance;
  // The time of a room information that came while a round was shown, and when it came.
  struct ServerClock {
    int timeLeft;
    Seconds receivedAt;
  };
  std::optional<ServerClock> serverClock;
  TaskHandle joinRoutine, countDownRoutine, endRoutine, messageRoutine;
  Tween winCount;
};

}  // namespace veska
