// What the quick dice games share, on a LuckyBoard: the room's protocol, composing a stake, and the
// sequence of throw, reveal and settlement. A game adds its currency and its way in and out.
#pragma once

#include "minigames/taixiumini/LuckyCountdown.h"
#include "minigames/taixiumini/LuckyDice.h"
#include "minigames/taixiumini/LuckyPanels.h"
#include "minigames/taixiumini/LuckySideView.h"

namespace veska {

class LuckyGame : public Component {
 protected:
  explicit LuckyGame(Node root);

  virtual Money balance() const = 0;
  virtual void storeBalance(Money chips) = 0;
  virtual void storeSettlement(const LuckyWinRecord& record) { storeBalance(record.balance); }
  // Why no stake at all is taken any more; empty while the game is open.
  virtual QString closedReason() const { return {}; }
  // Every reply that is not the round's own, the answer to leaving among them.
  virtual void onOtherReply(const GamePacket& packet) = 0;

  // Runs when the game is shown, and when the application goes to the background.
  virtual void reset();
  // Writes the name and the balance, and asks for patience.
  void greet();
  void requestState() const;
  void ShowAlert(const QString& text);
  void ResetInfo();
  // A throw is yet to be revealed, or a settlement is still being shown, its win rising.
  bool isAnimationDicing() const { return throwHidden || settling.running(); }

  Label txtChipUser = part("chips");

 private:
  struct Throw {
    Dice numdice;
    QString logTX;
  };

  void onShown() override { reset(); }
  void onHidden() override { storePendingSettlement(); }
  void onPause(bool paused) override;

  void bindControls();
  void ChooseType(LuckySide side);
  // Without an amount: everything.
  void ChooseMoney(std::optional<Money> amount);
  void ClearBet();
  void Bet();
  void showComposed();
  void alertNoSide();
  void ShowMask();
  void Close() const;

  void OnSFSResponse(const GamePacket& packet);
  void dispatch(const GamePacket& packet);
  void onState(const GamePacket& packet);
  void onPhase(const GamePacket& packet);
  void onBetAccepted(const GamePacket& packet);
  void onBetRefused(const GamePacket& packet);
  void onTotals(const GamePacket& packet);
  void onThrow(const GamePacket& packet);
  void onSettlement(const GamePacket& packet);

  void UpdateCountDownTime(int timeType, int time);
  void ShowHistoryNow();
  // A throw on the trend bar and the eye; tells whether Tài (or even) won.
  bool paintResult(const Throw& shown) const;
  Task showSettlement(LuckyWinRecord record);
  void storePendingSettlement();
  void ShowBetData();
  void showBalance() const;
  void hideResultEffect() const;
  LuckySideView& viewOf(LuckySide side) { return side == LuckySide::Tai ? tai : xiu; }

  Node board = part("board");
  LuckySideView& tai = attach<LuckySideView>("tai", Callback<>(this, [this] { ChooseType(LuckySide::Tai); }));
  LuckySideView& xiu = attach<LuckySideView>("xiu", Callback<>(this, [this] { ChooseType(LuckySide::Xiu); }));
  LuckyDice& diceContainer = attach<LuckyDice>("dice", method(&LuckyGame::ShowHistoryNow));
  LuckyCountdown& countdown =
      attach<LuckyCountdown>("countdown", Callback<>(this, [this] { diceContainer.root.hide(); }));
  // The panels are made when first opened.
  Lazy<LuckyHistory> history{part("panels")};
  Lazy<LuckyCup> cup{part("panels")};
  Lazy<LuckySoiCau> soiCau{part("panels"), [this](const LuckySoiCau& panel) { panel.root.set("bigSmall", isTaiXiu); }};
  Lazy<LuckyGuide> guide{part("panels"), [this](const LuckyGuide& panel) {
                           panel.root.set("bigSmall", isTaiXiu);
                           panel.root.set("closesSilently", board.get("quiet"));
                         }};
  Label Alert = part("alertLine");
  Node historyBar = part("historyBar");
  Picture eye = part("eye");
  Node maskOff = part("maskOff");

  // Any other `gametype` of the board makes it a game of even (Chẵn, on the Tài side) or odd (Lẻ).
  const bool isTaiXiu = board.get("gametype") == "taixiu";
  std::optional<LuckySide> bettype;
  Money betMoney = 0;
  bool isMask = false;
  LuckyBet totalBet;
  LuckyBet totalUser;
  LuckyBet userBet;
  std::optional<Throw> lastThrow;
  bool throwHidden = false;  // the last throw has not been revealed yet
  TaskHandle revealing;
  TaskHandle settling;
  TaskHandle alertClearing;
  std::optional<LuckyWinRecord> pendingSettlement;
};

}  // namespace veska
