// The Mậu binh room. It deals, keeps the player's arrangement in step with the server's, and plays a
// result back in six phases. Its own evaluation only labels: the server judges and pays.
#pragma once

#include "rooms/common/StakeRoomController.h"
#include "rooms/maubinh/MBCardView.h"
#include "rooms/maubinh/MBCountDownManager.h"
#include "rooms/maubinh/MBPlayerView.h"
#include "rooms/maubinh/MBResultInfo.h"

namespace veska {

namespace MBCommandKey {
constexpr auto MOVE_CARD = "106";
constexpr auto FINISH_MOVE = "107";
constexpr auto UNFINISH_MOVE = "108";
constexpr auto FINISH_GAME = "15";
}  // namespace MBCommandKey

class MBInGameController : public StakeRoomController {
 public:
  static constexpr auto kScene = "rooms/maubinh/MBScene.qml";

  explicit MBInGameController(Node root);

 private:
  void onUpdate(Seconds elapsed) override;
  void onSeatFreed(BasePlayerView& seat) override { static_cast<MBPlayerView&>(seat).clearHand(); }
  MBPlayerView* viewOf(int sfsId) const { return static_cast<MBPlayerView*>(seatOf(sfsId)); }

  void StartGame(const GamePacket& packet);
  Task DealCard();
  void beginArranging();
  void stopArranging();
  void clearDealtBacks();
  void showHand();
  void DragCardSuccess(int first, int second);
  void onMoveCard(const GamePacket& packet);
  void onFinishMove(const GamePacket& packet);
  void onUnFinishMove(const GamePacket& packet);
  void showBoard(bool arranging);

  // MBResultPhases.cpp
  using Outcome = MBResultInfo::Player;
  Task PushFinishGame(MBResultInfo info);
  void forEachOutcome(const std::function<void(MBPlayerView&, const Outcome&)>& show);
  void PhaseWinLose();
  void PhaseRow(int row);
  void PhaseChiAt();
  void PhaseTotal();
  void settleBalances();
  void OnFinishResult() override;
  Money moneyOf(Money chi) const;

  std::array<MBPlayerView*, 4> InfoAllView{&attachSeat<MBPlayerView>(), &attachSeat<MBPlayerView>(),
                                           &attachSeat<MBPlayerView>(), &attachSeat<MBPlayerView>()};
  MBPlayerView& player = *InfoAllView.front();
  MBCardView& CardView = attach<MBCardView>("board", method(&MBInGameController::DragCardSuccess));
  MBCountDownManager& CountDown1 = attach<MBCountDownManager>("arrangeTimer");
  Button btnSortAgain = part("sortAgain");
  Node dealtBacks = part("dealtBacks");

  GamePacket lastStart{{}};  // of the running round
  Cards hand;
  MBVerdict verdict;  // of the hand that the server last confirmed
  TaskHandle dealing;
  bool placesMadeAhead = false;
  MBResultInfo result;
};

}  // namespace veska
