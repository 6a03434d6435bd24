// What the Xì tố and Liêng rooms share: the ante and the first deal, the turns of a betting round, and
// the result. The server deals, computes every amount and judges; the player only names an action.
#pragma once

#include "rooms/common/StakeRoomController.h"
#include "rooms/xito/XTCardView.h"
#include "rooms/xito/XTInGameView.h"
#include "rooms/xito/XTPlayerView.h"
#include "rooms/xito/XTResultInfo.h"

namespace veska {

class StudRoomController : public StakeRoomController {
 protected:
  static constexpr int kOwnSeat = 0;

  StudRoomController(Node root, int seatCount, int handSize);

  // The ante is paid and the player's cards are named; `order` lists the seats to deal to.
  virtual Task firstDeal(std::vector<int> order, int firstPlayerId) = 0;
  virtual RaiseOptions raiseOptions() const { return {}; }
  virtual void showAction(XTPlayerView& seat, XTAction action) = 0;
  // Names a hand that has been turned up at the showdown.
  virtual void nameHand(XTPlayerView& seat, const Cards& cards, const GamePacket& result) = 0;
  virtual void playBetVoice(XTAction action) { XTDataHelper::playVoice(action); }
  virtual void requestAction(XTAction action);
  // Takes away whatever asks the player for a move.
  virtual void closeChoices() { View.hideBtnActions(); }

  // Forgets the last round's bets and moves.
  void beginBettingRound();
  // Shows the buttons if the turn is the player's, and starts that seat's ring. The server names who acts.
  void giveTurn(int sfsId, BetMoment moment);
  // Null for someone who is not seated or holds no cards.
  XTPlayerView* playerInHand(int sfsId) const;
  // Turns up the card that a player has picked. True when that is the own seat.
  bool showPickedCard(const GamePacket& packet);

  XTInGameView& View;
  XTCardView& CardView;
  TaskHandle dealing;
  bool IsFirstRaise = true;  // the player has not bet in this round
  bool isOpened = false;     // somebody has moved in this round

 private:
  void StartGame(const GamePacket& packet);
  void catchUp();
  void Raise(const GamePacket& packet);
  void Check(const GamePacket& packet);
  void Fold(const GamePacket& packet);
  void endTurn(XTPlayerView& seat, XTAction action);
  Task FinishGame(GamePacket packet);
  void showMoney(const QString& results);
  void OnFinishResult() override { clearTable(); }
  void onSeatFreed(BasePlayerView& seat) override;
  void clearTable();
  XTPlayerView* playerOf(int sfsId) const { return static_cast<XTPlayerView*>(seatOf(sfsId)); }

  std::vector<XTPlayerView*> InfoAllView;
  Money BetTotal = 0;
  bool isRaised = false;     // somebody has bet in this round
  GamePacket lastStart{{}};  // of the running hand
  GamePacket lastBet{{}};
};

}  // namespace veska
