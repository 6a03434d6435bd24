// The room list of the current card game: picks, creates or finds a table, and loads the game's
// scene once the server has seated the player.
#pragma once

#include "app/lobby/LobbyView.h"
#include "app/lobby/PopupCreateRoom.h"
#include "app/lobby/PopupJoinGameManager.h"
#include "app/menu/MenuScreen.h"
#include "core/state/GameHelper.h"

namespace veska {

class LobbyController : public MenuScreen {
 public:
  static constexpr auto kScene = "app/lobby/LobbyScene.qml";

  explicit LobbyController(Node root);

 private:
  void bindButtons();
  void requestRooms(int level);
  void BtnAchivementOnClick();
  void BackAchivementOnClick() { SetEnableContent(true); }
  void BtnRefreshOnClick();
  void BtnEnterOnClick();
  void ItemRoomOnClick(int roomId, bool isPlaying);
  void RqJoinGameRoom(int roomId, const QString& password);
  void RqCreateRoom(const QString& password, Money bet);
  void QuickGameOnClick();
  void joinInvitedTable(const InvitationRecord& invitation) override;
  void askForSeat(const GamePacket& request);
  void ExitOnClick();

  void OnSFSResponse(const GamePacket& packet);
  void LoadRoomsList(const GamePacket& packet);
  void enterTable();
  void RspError(const GamePacket& packet);
  void showRefusal(const QString& text);
  void askForPassword(int roomId);

  const int currentGid = gameHelper().currentGid;
  int requestedGid = currentGid;  // differs only for an invitation to another game
  std::map<int, RoomInfo> dictIdRoom;
  int askedRoomId = 0;
  bool askForPasswordOnList = false;  // once the list that a refusal asked for is in
  bool isClickBackHome = false;

  LobbyView& View = attachTo<LobbyView>(root, currentGid, method(&LobbyController::ItemRoomOnClick));
  // Made when first opened.
  Lazy<PopupCreateRoom> popupCreateRoom{part("tablePopups"), [this](PopupCreateRoom& popup) {
                                          popup.okOnClick = method(&LobbyController::RqCreateRoom);
                                        }};
  Lazy<PopupJoinGameManager> popupJoinGame{part("tablePopups"), [this](PopupJoinGameManager& popup) {
                                             popup.okOnClick = method(&LobbyController::RqJoinGameRoom);
                                           }};
  // Whether the popup has been made and is open.
  template <class T>
  static bool isOpen(const Lazy<T>& popup) {
    return popup.ifCreated() && popup.ifCreated()->IsEnable();
  }
  Input inputRoomId = part("roomNumber");
  Label txtLevel = part("header/level");
};

}  // namespace veska
