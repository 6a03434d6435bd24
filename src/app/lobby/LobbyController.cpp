/*
 * Asks the server for the room lists and for a seat, and acts on the replies. Lists land in
 * LoadRoomsList, which fills both dictIdRoom and the view. Typed numbers, tapped rows, new tables,
 * quick joins and invitations all end in askForSeat, which raises the loading cover; a join or
 * create reply then changes the scene, while an error reply lowers the cover and goes through
 * RspError. The shared state is requestedGid, the game to load, and askedRoomId, the table last
 * asked for.
 */
#include "app/lobby/LobbyController.h"

#include "core/net/LogMask.h"
#include "core/net/SFS.h"
#include "core/state/DataHelper.h"
#include "core/state/MyInfo.h"
#include "core/text/ConstText.h"
#include "core/text/Utilities.h"
#include "core/ui/LoadingManager.h"
#include "social/rankings/PopupAchivementManager.h"

namespace veska {
namespace {

void storeLevel(const ParamObject& level) {
  MyInfo& me = myInfo();
  me.CUR_LEVEL = level.GetInt("cur_level");
  me.CUR_EXP = level.GetInt("exp");
  me.MIN_EXP = level.GetInt("min_exp");
  me.MAX_EXP = level.GetInt("max_exp");
}

}  // namespace

LobbyController::LobbyController(Node root) : MenuScreen(root) {
  bindButtons();
  listen(Tag::GameController, &LobbyController::OnSFSResponse);
  View.showWaiting(true);
  requestRooms(kJunior);
  requestRooms(kFresher);
  UpdateInfoUser();
  requestOwnClan();

  LoadingManager::ENABLE(false);
  checkMoney();
  offerFirstPurchase();
  // Raises the value to at least 1 and never lowers it: 0 becomes 1, 3 stays 3.
  dataHelper().FIST_NEW = std::max(dataHelper().FIST_NEW, 1);
}

void LobbyController::bindButtons() {
  onClick("exit", [this] { ExitOnClick(); });
  onClick("refresh", [this] { BtnRefreshOnClick(); });
  onClick("enter", [this] { BtnEnterOnClick(); });
  inputRoomId.onReturn([this] { BtnEnterOnClick(); });
  onClick("create", [this] { popupCreateRoom->Show(); });
  onClick("quickJoin", [this] { QuickGameOnClick(); });
  onClick("itemShop", [this] { OpenPanelShopBorAvatar(); });
  onClick("rankings", [this] { BtnAchivementOnClick(); });
}

void LobbyController::BtnAchivementOnClick() {
  spawn<PopupAchivementManager>(popupLayer()).onExit = {this, &LobbyController::BackAchivementOnClick};
  // The content stays disabled until the popup's onExit calls BackAchivementOnClick, so that
  // callback must be set.
  SetEnableContent(false);
}

void LobbyController::requestRooms(int level) {
  SFS::Instance().SendRoomRequest(GamePacket(CommandKey::GET_PLAY_BOARD_LIST).Put(ParamKey::ROOM_LIST_LEVEL, level));
}

void LobbyController::BtnRefreshOnClick() {
  requestRooms(View.currentLevel());
  View.showWaiting(true);
}

void LobbyController::BtnEnterOnClick() {
  // Spaces are dropped first, so "12 34" asks for table 1234; text that is no number does nothing.
  // Whether a game is running is not known here, so false is passed and the server decides.
  if (const auto roomId = parseInt(inputRoomId.text().remove(' '))) ItemRoomOnClick(*roomId, false);
}

// Refuses early what the list already rules out: a running game, then too few chips, then a
// missing password. With a requirement of 500, 499 chips are refused and 500 pass. A table that is
// not in dictIdRoom goes straight to the server without a password, and RspError deals with a
// locked one.
void LobbyController::ItemRoomOnClick(int roomId, bool isPlaying) {
  if (isPlaying) return showRefusal(ConstText::RoomIsPlaying);
  if (const auto known = dictIdRoom.find(roomId); known != dictIdRoom.end()) {
    const RoomInfo& room = known->second;
    if (myInfo().CHIP() < room.require) return popupAlert.Show(ConstText::ErrorNoMoneyToPlay);
    if (room.isPass) return popupJoinGame->Show(room);
  }
  RqJoinGameRoom(roomId, {});
}

void LobbyController::RqJoinGameRoom(int roomId, const QString& password) {
  // Kept because RspError reads the table's number from here, not from the packet.
  askedRoomId = roomId;
  GamePacket request = GamePacket(CommandKey::JOIN_GAME_ROOM).Put(ParamKey::ROOM_ID, roomId);
  if (!password.isEmpty()) request.Put(ParamKey::ROOM_PASSWORD, password);
  askForSeat(request);
}

void LobbyController::RqCreateRoom(const QString& password, Money bet) {
  askForSeat(GamePacket(CommandKey::CREATE_ROOM)
                 .Put(ParamKey::ROOM_LIST_LEVEL, View.currentLevel())
                 .Put(ParamKey::BET_MONEY, bet)
                 .Put(ParamKey::ROOM_PASSWORD, password));
}

void LobbyController::QuickGameOnClick() {
  askForSeat(GamePacket(CommandKey::JOIN_QUICK_GAME).Put(ParamKey::ROOM_LIST_LEVEL, View.currentLevel()));
}

void LobbyController::joinInvitedTable(const InvitationRecord& invitation) {
  RqJoinGameRoom(invitation.roomId, invitation.password);
  // Must follow RqJoinGameRoom, because askForSeat resets requestedGid to the current game; set
  // earlier, the invitation's game would be lost and the wrong scene loaded.
  requestedGid = invitation.gameId;
}

void LobbyController::askForSeat(const GamePacket& request) {
  requestedGid = currentGid;
  SFS::Instance().SendRoomRequest(request);
  LoadingManager::ENABLE(true);
}

void LobbyController::ExitOnClick() {
  // OnSFSResponse goes home on a USER_EXIT reply only when this flag is set.
  isClickBackHome = true;
  LoadingManager::ENABLE(true);
  SFS::Instance().SendRoomRequest(GamePacket(CommandKey::USER_EXIT));
}

void LobbyController::OnSFSResponse(const GamePacket& packet) {
  logLine("RSP - Lobby - CMD _ " + packet.cmd + " - " + maskedJson(packet.param));
  if (packet.cmd == CommandKey::GET_PLAY_BOARD_LIST) return LoadRoomsList(packet);
  if (packet.cmd == CommandKey::JOIN_GAME_ROOM || packet.cmd == CommandKey::CREATE_ROOM) return enterTable();
  if (packet.cmd == CommandKey::USER_EXIT && isClickBackHome) return ChangeScene(GameScene::HomeSceneV2);
  if (packet.cmd == CommandKey::INVITE) return RspInvited(packet);
  if (packet.cmd == CommandKey::ERROR) return RspError(packet);
}

void LobbyController::LoadRoomsList(const GamePacket& packet) {
  View.showWaiting(false);
  if (packet.ContainKey("level")) storeLevel(packet.GetSFSObject("level"));
  txtLevel.setNumber(myInfo().CUR_LEVEL);
  chipLabel().setText(Utilities::GetStringMoneyByLong(myInfo().CHIP()));

  const std::vector<RoomInfo> rooms = RoomInfo::parseList(packet.GetString(ParamKey::PLAY_BOARD_LIST));
  // Adds or overwrites entries without clearing, since the lists of both levels share this map and
  // arrive separately. A table that is gone from a newer list keeps its last known entry.
  for (const RoomInfo& room : rooms) dictIdRoom[room.roomId] = room;
  View.showRooms(packet.GetInt(ParamKey::ROOM_LIST_LEVEL), rooms);
  // Reads and clears the flag in one step, so the password is asked for once and not again at the
  // next refresh.
  if (std::exchange(askForPasswordOnList, false)) askForPassword(askedRoomId);
}

void LobbyController::enterTable() {
  // Set before the scene changes, so that code in the next scene reads the game being entered,
  // which an invitation can make different from this lobby's.
  gameHelper().currentGid = requestedGid;
  ChangeScene(requestedGid);
}

void LobbyController::RspError(const GamePacket& packet) {
  LoadingManager::ENABLE(false);
  const auto refusal = static_cast<JoinRefusal>(packet.GetInt(ParamKey::REASON));
  // With the join popup closed, no password has been asked for yet, so this refusal means that the
  // table is locked, not that the player mistyped.
  if (refusal == JoinRefusal::WrongPassword && !isOpen(popupJoinGame)) {
    // A table asked for by its number, which the list did not have yet: its host and bet come with the new list.
    if (dictIdRoom.contains(askedRoomId)) return askForPassword(askedRoomId);
    // LoadRoomsList picks this flag up when the requested list arrives, and opens the popup for
    // askedRoomId.
    askForPasswordOnList = true;
    return requestRooms(View.currentLevel());
  }
  if (refusal == JoinRefusal::WrongPassword) return popupJoinGame->ShowError(ConstText::PasswordNotRight);
  if (refusal == JoinRefusal::GameRunning) return showRefusal(ConstText::RoomIsPlaying);

  const QString text = refusalText(refusal);
  // A refusal without a text ends silently here; the loading cover is already down.
  if (text.isEmpty()) return;
  // ifCreated() avoids making the popup merely to hide it.
  if (auto* popup = popupJoinGame.ifCreated()) popup->Hide();
  // Shown inside the create popup when that is open, so the player can choose a lower bet there
  // and try again.
  const bool tooDearToCreate = refusal == JoinRefusal::TooFewChips && isOpen(popupCreateRoom);
  tooDearToCreate ? popupCreateRoom->ShowError(text) : showRefusal(text);
}

void LobbyController::askForPassword(int roomId) {
  const auto known = dictIdRoom.find(roomId);
  // If even the new list lacks the table, the popup opens with the number alone, a bet of 0 and no
  // host.
  popupJoinGame->Show(known != dictIdRoom.end() ? known->second : RoomInfo{.roomId = roomId});
}

// A refusal means that the list is out of date, so it is fetched again.
void LobbyController::showRefusal(const QString& text) {
  popupAlert.Show(text, {this, [this] {
                           popupAlert.Hide();
                           if (auto* popup = popupJoinGame.ifCreated()) popup->Hide();
                           popupInvited.Hide();
                           requestRooms(View.currentLevel());
                         }});
}

}  // namespace veska
