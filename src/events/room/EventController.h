// The event's screen: its lobby with the countdown to the event's start or end, the player's event
// balances, the ranking, the rules and the shop, and the dice game in which event chips are staked.
// The server decides when the event runs and who has joined it; the lobby only lets a player into the
// dice game while the event runs and after a purchase.
#pragma once

#include "core/ui/PopupAlertManager.h"
#include "core/ui/TimeCountDownController.h"
#include "events/room/EventRecords.h"
#include "events/room/LuckyControllerEvent.h"
#include "events/shop/EventShop.h"

namespace veska {

// The ranking of the event's players by points.
class TopEvent : public Component {
 public:
  explicit TopEvent(Node root) : Component(root) { Popup(root).hideOnClose(); }

  void Open(const std::vector<EventRankEntry>& ranking);
  void Close() const { root.hide(); }

 private:
  List Container = part("rows");
};

class EventController : public Component {
 public:
  static constexpr auto kScene = "events/room/EventScene.qml";

  explicit EventController(Node root);

  // Back to the lobby, entering the event afresh; with the end alert when the event has ended.
  void InitEvent(bool isEndEvent);

 private:
  void onStart() override;
  void OnClickJoinEvent();
  void ShowTopEvent() const;
  void GetEventInfo() const;
  // To the event's room, and nowhere while the player is not in it.
  void sendToEventRoom(const GamePacket& request) const;
  void BackHome();

  void OnSFSResponse(const GamePacket& packet);
  void dispatch(const GamePacket& packet);
  void onEventInfo(const EventInfo& info);
  void forgetDiceJoin();
  void onDiceRoomJoined();
  void CompleteCountDownNextEvent();
  void CompleteCountDownEndEvent();
  void showBalances() const;

  Node Waiting = part("waiting");
  Label txtPointEvent = part("waiting/points");
  Label txtChipEvent = part("waiting/chips");
  Label txtUserName = part("waiting/name");
  Label txtTimeStatus = part("waiting/status");
  TimeCountDownController& timeCountDownEvent = attach<TimeCountDownController>("waiting/countdown");
  LaterParts<Popup> PanelThele{part("rulesSpot"), [this] { return Popup(part("rules")); },
                               [](const Popup& rules) { rules.hideOnClose(); }};
  LaterParts<TopEvent> topEvent{part("rankingSpot"), [this]() -> TopEvent& { return attach<TopEvent>("ranking"); }};
  LaterParts<EventShop> shop{part("shopSpot"), [this]() -> EventShop& {
                               return attach<EventShop>("shop", root, Callback<>(this, [this] { GetEventInfo(); }));
                             }};
  Lazy<LuckyControllerEvent> luckControllerEvent{part("diceGameSpot"), [this](LuckyControllerEvent& game) {
                                                   game.handBackTo(method(&EventController::InitEvent));
                                                 }};
  PopupAlertManager& popupAlert = attach<PopupAlertManager>("alert");

  std::optional<int> eventRoom;  // where the server has placed the player, once "jelt" is answered
  bool isStartEvent = false;     // the event runs
  bool isJoinEvent = false;      // the player has bought a pack
  bool diceAsked = false;        // the dice room has been asked for and the server has not yet placed the player
  bool hasLeft = false;          // for home: a "jelt" answered late places the player nowhere
};

void registerEventRoom();

}  // namespace veska
