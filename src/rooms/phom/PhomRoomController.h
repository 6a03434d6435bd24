// The Phỏm room. The server deals, arranges every hand and judges; the room plays its replies one after
// another and sends the player's moves. PhomRoomController.cpp keeps the room, PhomMoves.cpp the player's
// moves and PhomTurns.cpp the replies of a game.
#pragma once

#include "rooms/common/CardRoomController.h"
#include "rooms/phom/PhomPlayerSlot.h"

namespace veska {

class PhomRoomController : public CardRoomController {
 public:
  static constexpr auto kScene = "rooms/phom/PhomScene.qml";

  explicit PhomRoomController(Node root);

 private:
  // The room.
  void onStart() override;
  void OnSFSResponse(const GamePacket& packet) override;
  void ExitGame() override;
  void RspExitGame(const GamePacket& packet);
  void KickUser(const GamePacket& packet);
  void AnimatePlayerGetGameRoomInfoOK(const GamePacket& packet);
  void AnimateWatcherGetGameRoomInfoOK(const GamePacket& packet);
  void showWatcherAlert();
  void AnimatePlayerNoticeJoinRoomOK(const GamePacket& packet);
  Task AnimatePlayerNoticeExit(GamePacket packet);
  void CountDownAtStartGame(const GamePacket& packet);
  Task AnimateCountDownAtStartGame(int secondsLeft);
  void clearCountDown();
  void showHost(const GamePacket& packet);
  // The queue waits for the routine's end.
  void playInTurn(const QString& command, Task (PhomRoomController::*routine)(GamePacket));

  // The player's moves.
  void bindMoves();
  void OnDrawClick();
  void OnMeldClick();
  void OnDiscardClick();
  void OnChangeComboClick();
  void sendSelection(const char* command, PhomButton button);
  void sendMove(GamePacket move) const;
  Task ChangeCombo(std::optional<Combination> allowed);

  // The game.
  void routeGame();
  void AnimateStartGameOK(const GamePacket& packet);
  Task AnimateDealCard(GamePacket packet);
  Task AnimateStartTurnOK(GamePacket packet);
  void startTurn(int sfsId, bool isStartGame, const Cards& recommended);
  Task AnimateDrawCardOK(GamePacket packet);
  void AnimateDiscardOK(const GamePacket& packet);
  void AnimateDiscardNG(const GamePacket&);
  Task AnimateMeldCardsOK(GamePacket packet);
  Task offerNextMove();
  Task AnimateLayDownOK(GamePacket packet);
  Task AnimateSendCardsOK(GamePacket packet);
  Task AnimatePlayerEndGameOK(GamePacket packet);
  void showResult(PhomSlot& seat, const PhomSlotRecord& record, const std::vector<PhomSlotRecord>& records);
  void resetTable(int roundStarterId);
  // A reply to a move that comes outside its player's turn, doubled or late, is left out.
  bool isStaleMoveOf(int sfsId) const { return turnPlayerId == kNoTurn || sfsId != turnPlayerId; }
  bool isMyTurn() const { return turnPlayerId != kNoTurn && GetSlotById(turnPlayerId) == &PlayerSlot; }
  // False when the packet's hand is malformed. `arrived` are the cards that the move brings into the hand.
  bool takeOwnHand(const GamePacket& packet, const Cards& arrived = {});
  // Only the player moves a card out of the own hand: a card that a packet gives another seat from it is left out.
  bool isTableCard(int card) const { return isCardId(card) && !PlayerSlot.holdsInHand(card); }
  Cards tableCards(Cards cards) const;
  LaidDownRows tableRows(const LaidDownRows& rows) const { return {tableCards(rows.upper), tableCards(rows.lower)}; }

  PhomSlot* GetSlotById(int sfsId) const { return static_cast<PhomSlot*>(seatOf(sfsId)); }
  std::vector<PhomSlot*> GetAllActiveSlots() const;
  void AnimateMarkRoundStarter(int sfsId);
  std::optional<CardId> lastDiscardOf(int sfsId) const;

  PhomDeck& deck = attach<PhomDeck>("deck", part("drawPile"));
  PhomPlayerSlot& PlayerSlot = attachSeat<PhomPlayerSlot>(deck, part("turnButtons"));
  const std::array<PhomSlot*, 4> allSlots{&PlayerSlot, &attachSeat<PhomEnemySlot>(deck),
                                          &attachSeat<PhomEnemySlot>(deck), &attachSeat<PhomEnemySlot>(deck)};
  Label Message = part("refusal");  // its line shows while it has a text
  Label SecondsUntilStartGameText = part("countdown");
  Label BoardInfoText = part("boardInfo");
  // The next game's countdown and start button, which wait while a result's revealed hands fill the table.
  Node NextGame = part("nextGame");

  bool IsGettedGameRoomInfo = false;
  bool IsGameStarted = false;
  bool IsWatcher = false;
  // Whose turn runs, from its start to that player's discard; only that player's moves come back.
  static constexpr int kNoTurn = -1;
  int turnPlayerId = kNoTurn;
  Seconds TurnTime = 0;
  int CurrentRound = 0;
  int PreviousSlotId = -1;
  Seconds countDownArrival = 0;
  TaskHandle countDown;
};

void registerPhom();

}  // namespace veska
