// The horse-racing room (đua ngựa): its protocol, the betting board and the countdowns.
#pragma once

#include "core/ui/PopupAlertManager.h"
#include "minigames/common/StakeSelector.h"
#include "minigames/horses/HorseController.h"
#include "minigames/horses/ItemBetHorseData.h"
#include "minigames/horses/ListBetWhenHorseRun.h"
#include "minigames/horses/PanelResultEndRace.h"
#include "minigames/horses/UserInfoDuaNgua.h"

namespace veska {

// Binds the scene's parts by name as its members are built, from top to bottom, so their order
// matters.
class DuanguaController : public Component {
 public:
  static constexpr auto kScene = "minigames/horses/DuaNguaScene.qml";
  explicit DuanguaController(Node root);

 private:
  // The answer goes to GetGameRoomInfoRes, which fills the board and starts a clock.
  void onStart() override { SendGetGameRoomInfoRequest(); }
  // A player may leave during a race, and its sound would otherwise play on elsewhere.
  void onHidden() override { endRaceSounds(); }

  void SendGetGameRoomInfoRequest() const;
  void OnBetHorse(const QString& slot);
  void GetHistoryUserBet() const;

  void OnSFSResponse(const GamePacket& packet);
  void GetGameRoomInfoRes(const GamePacket& reply);
  void BeginRacingHorse(const GamePacket& reply);
  void EndRacingHorse(const GamePacket& reply);
  void BetHorseRes(const GamePacket& reply);
  void ShowHistoryUserBet(const GamePacket& reply);

  void showBoard(const HorseBoard& board);
  ItemBetHorseData* getItemBoardBetById(const QString& slot) const;
  void openBetting(int time);
  void closeBetting();
  void StopBetFakeClient() const;
  Task showTimeBetRemain(int countdownValue);
  Task showTimeNextTurn(int countdownValue);
  Task AnimatePlayerGetMoney(Point beginPos);
  void endRaceSounds();

  Node panelBetBoard = part("betBoard");
  Label TxtTimeBet = part("timeBet");
  Node panelRemainTime = part("nextTurn");
  Label TxtRemainNextRun = part("nextTurnTime");
  Node imgGoldAnimation = part("gold");
  std::vector<Node> lstHistoryWin = part("winners").children();
  // Filled once in the constructor, one for each slot in the scene; plain pointers that this class
  // does not delete.
  std::vector<ItemBetHorseData*> lstItemBet;
  StakeSelector& BetButtons = attach<StakeSelector>("stakes");
  UserInfoDuaNgua& userInfo = attach<UserInfoDuaNgua>("player");
  // Stands before horseController, which takes it as an argument.
  PanelReady& panelReady = attach<PanelReady>("status");
  HorseController& horseController = attach<HorseController>("race", panelReady);
  ListBetWhenHorseRun& lstBetWhenHorseRun = attach<ListBetWhenHorseRun>("runningBets");
  // The two panels are made when first shown.
  Lazy<PanelResultEndRace> panelResultEndRace{part("panels"),
                                              [](PanelResultEndRace& panel) { panel.root.setName("result"); }};
  // The same panel class serves the history, switched by a property of its root.
  Lazy<PanelResultEndRace> panelHistory{part("panels"), [](PanelResultEndRace& panel) {
                                          panel.root.setName("history");
                                          panel.root.set("history", true);
                                        }};
  PopupAlertManager& popupAlert = attach<PopupAlertManager>("alert");

  std::vector<SlotRatio> boardRatios;  // of the coming race, for its result
  // Set when a race starts or the room is entered, and used in the heading when the race ends.
  QString slotHorseWin;
  // Shared by both countdown tasks, so closeBetting can stop whichever is running.
  TaskHandle countdown;
  // True from the start of a race until endRaceSounds has restored the music.
  bool raceSoundsOn = false;
};

}  // namespace veska
