// The Tiến lên room, for the southern game and the one that counts cards: they differ only in how
// the server scores. It deals, checks the player's move before sending it, and plays out turns and results.
#pragma once

#include "rooms/common/QueuedRoomController.h"
#include "rooms/tlmn/TLMNPlayer.h"
#include "rooms/tlmn/TLMNResultInfo.h"
#include "rooms/tlmn/TLMNTable.h"

namespace veska {

class TLMNRoomController : public QueuedRoomController {
 public:
  static constexpr auto kScene = "rooms/tlmn/TLMNScene.qml";
  // As many card backs as fly at once in a deal at sixty frames a second, which deals a card a frame.
  static constexpr std::size_t kBacksInTheAir = 25;

  explicit TLMNRoomController(Node root);

 private:
  void bindControls();
  void touchHand(Point worldPosition, bool isPress);
  void RequestSendCard();
  void onValueChangeQuickChoice(bool value);

  void StartGame(const GamePacket& packet);
  Task DealCard(int firstPlayerId);
  void flyCardBack(TLMNBasePlayer& seat, int index);
  void stopDeal();

  Task SendCard(GamePacket packet);
  void Pass(const GamePacket& packet);
  void ReactiveUser(const GamePacket& packet);
  void TurnOnSendCardButton(const GamePacket&);
  void WaitForFourPairSequence(const GamePacket& packet);
  void checkNewRound(const GamePacket& packet);
  void passTurn(int fromId, int toId);

  void FinishCard(const GamePacket& packet);
  void Die13Card(const GamePacket& packet);
  void EndGame(const GamePacket& packet);
  void showResult(const TLMNResultInfo& result, bool instantWin);
  void processReset();

  TLMNBasePlayer* GetPlayerBySFSId(int id) const { return static_cast<TLMNBasePlayer*>(seatOf(id)); }

  TLMNTurn turn;
  Deck& deck = attach<Deck>("deck", "ui/Card.qml", kBacksInTheAir);
  TLMNTable& table = attach<TLMNTable>("centre", deck);
  TLMNPlayer& player = attachSeat<TLMNPlayer>(deck, turn, part("controls"));
  std::array<TLMNEnemyPlayer*, 3> enemies{&attachSeat<TLMNEnemyPlayer>(deck, turn),
                                          &attachSeat<TLMNEnemyPlayer>(deck, turn),
                                          &attachSeat<TLMNEnemyPlayer>(deck, turn)};

  bool isShowingButonFourPair = false;  // the player may answer out of turn with four pairs
  std::optional<CardId> cardClickDown;
  std::optional<CardId> cardUnderFinger;
  TaskHandle dealing;
  int dealNumber = 0;  // a card back still flying from an earlier deal lands on no seat
  TaskHandle ResetGame;
};

void registerTienLen();

}  // namespace veska
