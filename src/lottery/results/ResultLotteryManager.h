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
  // Shows the bets view as the last answer left it.
  void CheckOnPanelResult();
  // Hides the panel, which opens the next time on the bets view with the rows of the draw, until the bets come.
  void BackUpInit();
  void ClearDicData() { DicBetBeforResult.clear(), DicBetAfterResult.clear(); }

  // The bets view ("thắng thua", won and lost) is in front, not the sheet.
  bool OnThangThua = false;

 private:
  void OnPanelBetResult(bool IsBet, bool IsHaveResult);
  void addRow(const LotteryBet& bet, bool drawn);
  void BtnThangThuaOnClick(const LotteryBet& bet);
  void BtnWatchResult6DayOnClick();

  Node PanelBetToDay = part("today");
  Node header = part("header");
  List List_BetToDay = part("bets");
  Label notice = part("notice");
  DrawSheetView& PanelResultInfo;
  BetState StateBet = BetState::NoBets;
  std::vector<LotteryBet> DicBetBeforResult;  // today's bets, while the draw has not been
  std::vector<LotteryBet> DicBetAfterResult;  // and once it has
};

}  // namespace veska
