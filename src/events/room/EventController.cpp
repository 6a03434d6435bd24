/*
 * Runs the lobby of the timed event: it joins the event room, shows the balances and the
 * countdown, and leads on to the dice game, shop, rules and ranking. InitEvent resets the screen
 * and sends the join; the reply records eventRoom and asks for the event's info, which sets the
 * flags that OnClickJoinEvent checks. diceAsked marks an unanswered request for the dice game and
 * decides whether a placement hides the lobby. Requests for the info and the ranking pass through
 * sendToEventRoom, which needs eventRoom to be the current room.
 */
#include "events/room/EventController.h"

#include "core/net/SFS.h"
#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "core/ui/AlertController.h"
#include "core/ui/AvatarView.h"
#include "core/ui/LoadingManager.h"
#include "core/ui/Scenes.h"
#include "shop/exchange/MoneyScene.h"
#include "shop/purchase/OvalaPurchasingHelper.h"

namespace veska {
namespace {

namespace Command = EventCommandKey;

}  // namespace

void registerEventRoom() { registerScene<EventController>(GameScene::EventScene); }

// Replaces the rows with the given ranking, numbering them from 1 in the order received, without
// sorting. The list returns to its start because the same popup is reused and may have been
// scrolled.
void TopEvent::Open(const std::vector<EventRankEntry>& ranking) {
  Container.clear();
  for (int rank = 1; const EventRankEntry& entry : ranking) {
    Container.add([=, rank = rank++](const Node& row) {
      row.set("number", rank);
      Label(row.part("rank")).setNumber(rank);
      Label(row.part("username")).setText(entry.userName);
      Label(row.part("point")).setText(Utilities::groupDigits(entry.points));
    });
  }
  Container.scrollToStart();
  Popup(root).open();
}

EventController::EventController(Node root) : Component(root) {
  onClick("waiting/join", [this] { OnClickJoinEvent(); });
  onClick("waiting/openRanking", [this] { ShowTopEvent(); });
  onClick("waiting/openShop", [this] { shop->ShowShopEvent(); });
  onClick("waiting/openRules", [this] { PanelThele->open(); });
  onClick("waiting/back", [this] { BackHome(); });
  AvatarView(part("waiting/avatar")).showMe();
  timeCountDownEvent.showsSeconds = true;
  listen(Tag::GameController, &EventController::OnSFSResponse);
  listen<ConnectionLost>(Tag::GameController, [this](ConnectionLost) {
    LoadingManager::ENABLE(false);
    popupAlert.ShowConnectionLost();
  });
}

void EventController::onStart() { InitEvent(false); }

void EventController::InitEvent(bool isEndEvent) {
  // Without a login nothing below runs, so no flag is reset and no join is sent.
  if (!requireLogin()) return;
  isStartEvent = false;
  diceAsked = false;
  OvalaPurchasingHelper::Instance().CallServiceGetProductInAppId();
  // ifCreated and ifMade touch only the panels that exist already; resetting the lobby must not
  // create the dice game or the shop.
  if (const LuckyControllerEvent* game = luckControllerEvent.ifCreated()) game->root.hide();
  Waiting.show();
  if (EventShop* made = shop.ifMade()) made->reset();
  if (const Popup* made = PanelThele.ifMade()) made->hide();
  if (const TopEvent* made = topEvent.ifMade()) made->Close();

  gameHelper().currentGid = GAMEID::Event;
  // Forgetting the room before the join makes sendToEventRoom turn requests away until the reply
  // has recorded the new one.
  eventRoom.reset();
  SFS::Instance().SendZoneRequest(GamePacket(Command::JOIN_EVENT_GAME));
  LoadingManager::ENABLE(true);

  txtPointEvent.setText("0");
  txtChipEvent.setText("0");
  txtUserName.setText(myInfo().NAME);
  if (isEndEvent) AlertController::api().showAlert(kEventEndedText);
}

// The waiting panel stays until the server has placed the player in the dice room.
void EventController::OnClickJoinEvent() {
  // The opening is checked before the player's entry, so someone who has no points is asked to buy
  // them only once the event is running.
  if (!isStartEvent) return AlertController::api().showAlert("Event Chưa Tới Giờ Bắt Đầu!");
  if (!isJoinEvent) return AlertController::api().showAlert("Bạn Vui Lòng Mua Điểm Để Chơi Event!");
  // Set before the request, because onDiceRoomJoined and forgetDiceJoin act only on an answer that
  // was asked for.
  diceAsked = true;
  luckControllerEvent->RequestJoinTaiXiuMiniRoom();
}

void EventController::ShowTopEvent() const { sendToEventRoom(GamePacket(Command::GET_EVENT_TOP_HEAD)); }

void EventController::GetEventInfo() const { sendToEventRoom(GamePacket(Command::GET_EVENT_INFO)); }

void EventController::sendToEventRoom(const GamePacket& request) const {
  // Both conditions matter: eventRoom is empty before the join is answered and after leaving, and
  // the player may meanwhile be in another room, such as that of the dice game. The request is
  // then logged and dropped.
  if (!eventRoom || SFS::Instance().currentRoom() != eventRoom) return logLine("Not in the event room: " + request.cmd);
  SFS::Instance().SendRoomRequest(request);
}

// No answer is awaited.
void EventController::BackHome() {
  // A join reply may still arrive after this. hasLeft keeps dispatch from recording a room again,
  // and the info request that follows then ends in the log.
  hasLeft = true;
  eventRoom.reset();
  LoadingManager::ENABLE(true);
  SFS::Instance().SendRoomRequest(GamePacket(LuckyMiniCommandKey::USER_EXIT));
  ChangeScene(GameScene::HomeSceneV2);
}

// Replies

void EventController::OnSFSResponse(const GamePacket& packet) {
  // A reply that cannot be read is logged and dropped here, so one bad packet does not carry the
  // exception out to the caller of the listener.
  try {
    dispatch(packet);
  } catch (const protocol::ProtocolError& error) {
    logLine("Unreadable reply " + packet.cmd + ": " + error.what());
  }
}

void EventController::dispatch(const GamePacket& packet) {
  if (packet.cmd == Command::JOIN_EVENT_GAME) {
    LoadingManager::ENABLE(false);
    forgetDiceJoin();
    // The room is recorded before GetEventInfo runs, since that request is refused while eventRoom
    // is empty.
    if (!hasLeft) eventRoom = SFS::Instance().currentRoom();
    return GetEventInfo();
  }
  // The dice game tells of the end itself, once it has handed back.
  if (packet.cmd == Command::END_EVENT && Waiting.active()) {
    forgetDiceJoin();
    return AlertController::api().showAlert(kEventEndedText);
  }
  if (packet.cmd == Command::GET_EVENT_TOP_HEAD) return topEvent->Open(readEventRanking(packet));
  if (packet.cmd == Command::GET_EVENT_INFO) return onEventInfo(EventInfo::read(packet));
  if (packet.cmd == LuckyMiniCommandKey::JOIN_LUCKY_MINi_GAME) return onDiceRoomJoined();
  if (packet.cmd == Command::JOIN_EVENT_TAIXIU_GAME) return luckControllerEvent->ShowTaiXiuMiniEvent();
}

// The flags are set before the countdown starts, since a countdown at zero completes at once.
void EventController::onEventInfo(const EventInfo& info) {
  isJoinEvent = info.isJoin;
  // The balances are copied only for a player who has joined; otherwise the labels keep the zeros
  // from InitEvent.
  if (info.isJoin) {
    myInfo().CHIP_EVENT = info.money;
    myInfo().POINT_EVENT = info.points;
    showBalances();
  }
  if (info.isStart) {
    txtTimeStatus.setText("Đang Mở Sẽ Kết Thúc Trong");
    isStartEvent = true;
    // The same secondsLeft counts down to the end of a running event here, and to the start of the
    // next one in the other branch.
    timeCountDownEvent.initTimeCountDown(info.secondsLeft, {this, &EventController::CompleteCountDownEndEvent});
  } else {
    txtTimeStatus.setText("Bắt Đầu Trong");
    timeCountDownEvent.initTimeCountDown(info.secondsLeft, {this, &EventController::CompleteCountDownNextEvent});
  }
}

// A placement that the lobby did not ask for, a reply that came twice say, leaves the player in the lobby.
// The server refuses the dice game by telling of the end, or by placing the player in the event's lobby again:
// the player is in the event, not in its game.
void EventController::forgetDiceJoin() {
  // The exchange reads the flag and clears it in one step, so a second reply finds it false and
  // changes nothing.
  if (!std::exchange(diceAsked, false)) return;
  gameHelper().currentGid = GAMEID::Event;
  LoadingManager::ENABLE(false);
}

void EventController::onDiceRoomJoined() {
  // Without a pending request the lobby stays visible; with one, the lobby is hidden and the dice
  // game takes its place.
  if (!std::exchange(diceAsked, false)) return;
  Waiting.hide();
  LoadingManager::ENABLE(false);
  luckControllerEvent->root.show();
}

void EventController::CompleteCountDownNextEvent() {
  // The start is taken from the local countdown, without asking the server again; from here on
  // OnClickJoinEvent no longer refuses for the time.
  isStartEvent = true;
  txtTimeStatus.setText("Đang Bắt Đầu!");
}

void EventController::CompleteCountDownEndEvent() {
  isStartEvent = false;
  txtTimeStatus.setText("Event Đã Kết Thúc!");
}

void EventController::showBalances() const {
  txtPointEvent.setText(Utilities::GetStringMoneyByLongBigSmall(myInfo().POINT_EVENT));
  txtChipEvent.setText(Utilities::GetStringMoneyByLongBigSmall(myInfo().CHIP_EVENT));
}

}  // namespace veska
