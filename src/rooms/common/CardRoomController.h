// What every card room shares: the seats and their mapping, the packet queue, chat, invitations,
// thrown items, the player popup, the rules, host kicks and the lost connection.
//
// A room attaches its seats, adds its own commands to `queue`, and says how one leaves it.
#pragma once

#include "core/ui/PopupAlertManager.h"
#include "core/ui/PopupFullManager.h"
#include "core/ui/PopupModuleManager.h"
#include "rooms/common/PacketQueue.h"
#include "rooms/common/PanelLuatChoiController.h"
#include "rooms/common/PopupChatManager.h"
#include "rooms/common/PopupInfoEnemy.h"
#include "rooms/common/PopupInviteManager.h"
#include "rooms/common/ThrownItems.h"

namespace veska {

class CardRoomController : public Component {
 protected:
  explicit CardRoomController(Node root);

  // Gives the part "seat<n>" of the next position n a T(root, n, args...). The own seat comes first.
  template <class T, class... Args>
  T& attachSeat(Args&&... args) {
    const int position = static_cast<int>(seats.size());
    T& seat = attach<T>("seat" + QString::number(position), position, std::forward<Args>(args)...);
    addSeat(seat);
    return seat;
  }

  // Asks for the room information.
  void onStart() override;
  virtual void OnSFSResponse(const GamePacket& packet);
  virtual void ExitGame() = 0;

  // Runs a task that a holding command began, then lets the queue go on, even if the task fails.
  TaskHandle playOut(Task task) { return start(thenHandleNextWork(std::move(task))); }
  // Ends every task of the room, and the throws that have yet to begin.
  void stopRoutines() { stopTasks(), thrownItems.stopDelayedThrows(); }
  // To the table. Once the player has left it (an exit tapped before the first frame, a spoiled answer to the own
  // exit), the room sends nothing: the room that is current then is the waiting room's or the chat's.
  void send(const GamePacket& request) const;
  // A chat message to the table, with the same care.
  void say(const QString& message, int type) const;
  // Asks for the game's room list; the answer ends this scene.
  static void requestRoomList();
  // Once the server has let the player go: home from a tournament's table, else the game's room list.
  static void returnFromTable();

  // Null when nobody with that id sits here.
  BasePlayerView* seatOf(int sfsId) const { return findSeat(seats, sfsId); }
  BasePlayerView& seatAt(int serverSeat) const;
  int CountCurentPlayer() const;  // opponents only
  // Seats a room's players, given in the server's order with a gap for each free seat.
  void placePlayers(const std::vector<std::optional<BaseUserInfo>>& players);
  // Ignores a seat that the table lacks, and the own one.
  void placeOpponent(int serverSeat, const BaseUserInfo& user);
  // With the player's latest user variables.
  void showPlayer(BasePlayerView& seat, const BaseUserInfo& user);

  std::vector<BasePlayerView*> seats;
  int serverPosition = 0;  // of the own seat
  PacketQueue queue;

  Label txtRoomId = part("tableNumber");
  Label txtBet = part("tableBet");
  Label txtHost = part("hostName");
  PopupAlertManager& popupAlert = attach<PopupAlertManager>("alert");
  // The question before leaving, made when first asked.
  PopupFullManager& confirmation() { return *confirm; }

 private:
  void addSeat(BasePlayerView& seat);
  void NemBomVaoEnemy(const BasePlayerView& seat);
  Task thenHandleNextWork(Task task);
  void OnPublicMsg(const PublicMsg& message);
  void OnModeratorMessage(const ModeratorMessage& message);
  void KickUserByHost();
  static std::optional<int> openedAt();
  bool atTable() const;

  PopupModuleInGameManager& Module = attach<PopupModuleInGameManager>("settings");
  LaterParts<PopupFullManager> confirm{part("confirms"),
                                       [this]() -> PopupFullManager& { return attach<PopupFullManager>("confirm"); }};
  ThrownItems& thrownItems = attach<ThrownItems>("thrownItems", seats);
  SeatSpeech& speech = attachTo<SeatSpeech>(root);
  Lazy<PopupChatManager> popupChat{part("popups"), [this](PopupChatManager& popup) {
                                     popup.sendToTable = [this](const QString& message, int type) {
                                       say(message, type);
                                     };
                                   }};
  Lazy<PopupInviteManager> popupInvite{part("popups"), [this](PopupInviteManager& popup) {
                                         popup.sendToTable = [this](const GamePacket& request) { send(request); };
                                       }};
  Lazy<PopupInfoEnemy> popupInfo{part("popups"), [this](PopupInfoEnemy& popup) {
                                   popup.sendToTable = [this](const GamePacket& request) { send(request); };
                                 }};
  Lazy<PanelLuatChoiController> PanelLuatChoi{part("popups")};

  // The room that the player sat in when the server's reply asked for this scene, else the one current when it
  // opened: the table.
  const std::optional<int> table = openedAt();
  std::vector<UserVariableRecord> lstUserVariable;
  std::map<int, TaskHandle> infoGuards;  // by seat position
};

}  // namespace veska
