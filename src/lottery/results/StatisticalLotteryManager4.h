// The statistics panel for a lottery layout with four panels; the present layout does not use it.
// It asks the server for nothing, so its lists stay blank.
#pragma once

#include "lottery/PopupLotteryManager.h"

namespace veska {

class StatisticalLotteryManager4 : public StatisticalLotteryManager {
 public:
  static constexpr auto kScene = "lottery/results/StatisticalLotteryManager4.qml";

  StatisticalLotteryManager4(Node root, PopupLotteryManager& hub)
      : StatisticalLotteryManager(root), LotteryManager(hub) {
    onClick("back", [root] { root.hide(); });
  }

  void ShowSoXuatHien() {
    LotteryManager->Panel = LotteryPanel::ThongKe;
    root.show();
    select(pages.front());
    // The list of hot numbers has no rows here.
    pages[0].numbers = pages[1].numbers = QStringList(kBlankEntries);
    ShowNumbers(pages.front());
  }

 private:
  Ref<PopupLotteryManager> LotteryManager;
};

}  // namespace veska
