// The history panel: today's bets, and those of the last ten days with what each won.
#pragma once

#include "engine/Component.h"
#include "lottery/LotteryRecords.h"

namespace veska {

class HistoryMannager : public Component {
 public:
  explicit HistoryMannager(Node root);

  // The lists are drawn when their replies arrive.
  void Show();
  void Hide();
  void SetDataBet(const TodaysBets& reply);
  void SetDataTenDay(const GamePacket& packet);

 private:
  void CheckShowItemTenDay(bool tenDays);

  Toggle BtnBetHistory = part("today");
  Toggle Btn10DayHistory = part("tenDays");
  List HistoryList = part("bets");
  Label TxtNotification = part("notice");
  std::optional<std::vector<LotteryBet>> DicBet, DicTen;
};

}  // namespace veska
