// The home screen: the way into every game and feature, and the notices of a visit.
#pragma once

#include "app/home/HomeViewV2.h"
#include "app/menu/MenuScreen.h"

namespace veska {

class HomeControllerV2 : public MenuScreen {
 public:
  static constexpr auto kScene = "app/home/HomeScene.qml";

  explicit HomeControllerV2(Node root);

  HomeViewV2& view() { return View; }

  void UpdateInfoUser() override;
  void RequestJoinGameLobbyRoom(int gid);
  // Reports a gold exchange.
  void OnExChanged(const QString& msg);

 private:
  void bindGames();
  void RqQuickGame();
  void joinInvitedTable(const InvitationRecord& invitation) override;
  void LogOutOnClick();

  void greetVisitor();
  void showDailyNotices();
  void CheckBonusDaily_item();
  void scheduleNews();
  void openNews();

  void ShowThanBai();
  void ChucPhucThanBai();
  void onBlessing(const GamePacket& packet);

  void OnSFSResponse(const GamePacket& packet);
  void RspError(const GamePacket& packet);
  void onTableJoined(const GamePacket& packet);
  void onServerMessage(const GamePacket& packet);

  HomeViewV2& View = attachTo<HomeViewV2>(root);
  bool isChucPhuc = false;  // the God of Gamblers has given his blessing during this visit
  bool welcomeShown = false;
  bool newsWaits = false;  // for the welcome to be closed
};

}  // namespace veska
