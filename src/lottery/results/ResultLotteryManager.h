// The results panel: how today's bets have fared, and the draw sheets.
#pragma once

#include "lottery/LotteryRecords.h"
#include "lottery/results/DrawSheetView.h"

namespace veska {

class ResultLotteryManager : public Component {
 public:
  ResultLotteryManager(Node root, const DrawFeed& feed);

  void ShowPanelResult();
  void SetBetResult(const TodaysBets& reply);
  // Shows the bets view.
  void CheckOnPanelResult();
  // Hides the panel, which opens on its bets view the next time.
  void BackUpInit();
  void ClearDicData() { bets.clear(); }

  // The bets view ("thắng thua", won and lost) is in front, not the sheet.
  bool OnThangThua = false;

 private:
  void addRow(const LotteryBet& bet);
  void BtnThangThuaOnClick(const LotteryBet& bet);
  void BtnWatchResult6DayOnClick();

  Node PanelBetToDay = part("today");
  Node header = part("header");
  List List_BetToDay = part("bets");
  Label notice = part("notice");
  DrawSheetView& PanelResultInfo;
  BetState StateBet = BetState::NoBets;
  std::vector<LotteryBet> bets;
};

}  // namespace veska
