// The lottery, a full-screen panel over the home screen: its header, the betting window, the way
// between its four panels, and the routing of the server's replies to them.
#pragma once

#include "core/ui/AvatarView.h"
#include "core/ui/PopupAlertManager.h"
#include "lottery/bet/BetLotteryManager.h"
#include "lottery/bet/HistoryMannager.h"
#include "lottery/results/ResultLotteryManager.h"
#include "lottery/results/StatisticalLotteryManager.h"

namespace veska {

// The main view, the bet panel, the history, the statistics and the results.
enum class LotteryPanel { Main, DatCuoc, LichSu, ThongKe, KetQua };

class PopupLotteryManager : public Component {
 public:
  static constexpr auto kScene = "lottery/PopupLotteryManager.qml";

  explicit PopupLotteryManager(Node root);

  // Opens the screen, once the server has put the player in the lottery's room.
  void Init();
  // The badges that tell of new results, here and on the home screen's button.
  void ShowNotificationLottery() { ResultNotification.show(), BtnLottery.show(); }
  void NotShowNotificationLottery() { ResultNotification.hide(), BtnLottery.hide(); }

  Node BtnLottery;  // the home screen's badge
  LotteryPanel Panel = LotteryPanel::Main;
  bool OnDatCuoc = false;  // the bet panel is open, perhaps behind the history
  bool EndBetTime = true;  // betting is closed

 private:
  friend class ResultLotteryManager4;

  void onUpdate(Seconds elapsed) override;
  void ChangeTextUserChip();
  Task LoadDataResult();

  void OnSFSResponse(const GamePacket& packet);
  void onLotteryBetting(const GamePacket& packet);
  void AfterBetSuccess();
  void leave();

  void onLotteryInit(const GamePacket& packet);
  Task CountdownTime(std::int64_t secondsLeft);
  void setBettingOpen(bool open);
  void ShowCountdownTime(std::int64_t time);
  static void showAlertTimeOutBet();

  void OnMID();
  void OffMID(LotteryPanel panel);
  void closePanel();
  void showPanelBet();
  void OnHistoryButtonClick();
  void BtnBackOnClick();
  void BtnHomeLotteryOnClick();
  void BtnBetLotteryOnClick();

  DrawFeed feed;
  BetLotteryManager& Bet = attach<BetLotteryManager>("betPanel");
  HistoryMannager& History = attach<HistoryMannager>("historyPanel");
  ResultLotteryManager& Result = attach<ResultLotteryManager>("resultPanel", feed);
  StatisticalLotteryManager& Statistical = attach<StatisticalLotteryManager>("statisticsPanel");
  PopupAlertManager& alertManager = attach<PopupAlertManager>("alert");

  AvatarView avata = part("avatar");
  Label UserName = part("name");
  Label UserChip = part("chips");
  Node MID = part("main");
  Node ResultNotification = part("newResults");
  Button BtnQuit = part("home");
  Button BtnBet = part("betNow");
  Button BtnBetPanel = part("bet");
  Node ThongTinDat = part("window");  // says for how long bets are taken
  Node ImgBgTime = part("time");
  Node ImgBgTime_Top = part("topTime");

  TaskHandle countdown;
  Money chipsShown = 0;
};

}  // namespace veska
