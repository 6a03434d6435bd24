// The clan-war ("bang chiến") view: what stands between the player's clan and another, challenging
// with a game, a stake and a fighter, answering or cancelling a challenge, joining the match, and the
// history. It hears the server only while its tab is shown.
#pragma once

#include "core/net/GamePacket.h"
#include "core/ui/TimeCountDownController.h"
#include "engine/Component.h"
#include "social/clan/ClanRecords.h"

namespace veska {

class InfoBangChien : public Component {
 public:
  static constexpr auto kScene = "social/clan/ClanWarView.qml";

  explicit InfoBangChien(Node root);

  void ShowBangChien();
  void InitRun();

  // The layout may ask more; the alert then names it.
  Money ChipToiThieuKhieuChien = ClanChecks::kLeastStake;

 private:
  void OnChatResponse(const GamePacket& packet);
  void refresh();
  // An alert whose OK shows the war as it now stands.
  void alertThenRefresh(const QString& text);
  void onInfo(const GamePacket& packet);
  void showDuel(const ClanDuel& duel, int timeToFight);
  void showStatus(const QString& text);
  void startCountdown(int seconds);
  void onChallengeList(const GamePacket& packet);
  void OnClickBang(const QString& clanId);
  void AddChipKhieuChien(Money amount);
  void chooseGame(int gameId);
  void onMembers(const GamePacket& packet);
  void ChoseUserDau(const QString& userId);
  void OnClickThamChien();
  void onHistory(const GamePacket& packet);

  ClanLeaders leaders;
  QString IdMatchBattle;
  Money chipKhieuChien = 0;
  bool isKhieuChien = false;
  int curGameChien = 1;
  QString curIdBang;

  Label TxtTitleStatus = part("TxtTitleStatus");
  TimeCountDownController& TxtCountDown = attach<TimeCountDownController>("TxtCountDown");
  Node PopupConfirm = part("PopupConfirm");
  Node BtnHuy = part("BtnHuy");
  Node GroupButtonConfirm = part("GroupButtonConfirm");
  Node GroupThamChien = part("GroupThamChien");
  Node ViewListBang = part("ViewListBang");
  List ContentListBang = part("ContentListBang");
  Popup PopupListGame = part("PopupListGame");
  Label TxtChipKhieuChien = PopupListGame.part("TxtChipKhieuChien");
  Node ViewListUser = part("ViewListUser");
  List ContentListUser = part("ContentListUser");
  Popup PanelThele = part("PanelThele");
  Popup PanelLichSu = part("PanelLichSu");
  List ContentLichSu = PanelLichSu.part("ContentLichSu");
  std::vector<std::pair<int, Node>> gameButtons;
};

}  // namespace veska
