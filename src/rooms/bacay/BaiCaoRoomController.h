// The Ba cây room. There are no moves: the start of a round carries every hand and its outcome, and
// the room deals, collects the stakes, and shows the rest when the server ends the round.
#pragma once

#include "rooms/bacay/BaiCaoBasePlayer.h"
#include "rooms/common/QueuedRoomController.h"

namespace veska {

class BaiCaoRoomController : public QueuedRoomController {
 public:
  static constexpr auto kScene = "rooms/bacay/BaiCaoScene.qml";

  explicit BaiCaoRoomController(Node root);

 private:
  using Players = std::vector<BaiCaoBasePlayer*>;

  void SetGameRoomInfo(const GamePacket& packet) override;
  void ExitGame() override;
  void leaveTable() override;

  void StartGame(const GamePacket& packet);
  Task DealCard(Players players);
  void flyCardBack(BaiCaoBasePlayer& seat, int index);
  Task collectStakes(Players players, Money stake, Money total);
  Task countRoundTime(std::int64_t secondsLeft);
  void flyChip(Money amount, Point from, Point to);

  void EndGame(const GamePacket&);
  void showResult(const BaiCaoPlayerResult& result);
  void stopRound();
  void processReset();

  Deck& deck = attach<Deck>("deck");
  BaiCaoPlayer& player = attachSeat<BaiCaoPlayer>(deck);
  std::vector<BaiCaoEnemyPlayer*> enemies;
  Label txtTimeGame = part("roundTime");
  Node ChipTotal = part("pot");
  Node flights = part("flights");

  Money betMoneyTable = 0;
  std::vector<BaiCaoPlayerResult> dataEndGame;
  std::vector<TaskHandle> roundTasks;
  TaskHandle ResetGame;
};

}  // namespace veska
