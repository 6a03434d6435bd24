// The results panel for a lottery layout with four panels; the present layout does not use it.
// It opens on the draw sheet, and no reply reaches it, so its bets view lists nothing.
#pragma once

#include "core/net/CommandKey.h"
#include "lottery/PopupLotteryManager.h"

namespace veska {

class ResultLotteryManager4 : public Component {
 public:
  static constexpr auto kScene = "lottery/results/ResultLotteryManager4.qml";

  // `root` must lie in the hub's scene, whose feed the sheet reads.
  ResultLotteryManager4(Node root, PopupLotteryManager& hub) : Component(root), LotteryManager(hub) {
    sheet.plainArrows = true;
    onClick("back", [this] { showOnly(noFeed); });
    onClick("exit", [&hub] { hub.BtnBackOnClick(); });
    onClick("showBets", [this] { OnPanelThangThua(); });
    onClick("showSheet", [this] { OffPanelThangThua(); });
    onClick("history", [root, &hub] { root.hide(), hub.OnHistoryButtonClick(); });
  }

  void ShowSoKetQua() {
    LotteryManager.Panel = LotteryPanel::KetQua;
    root.show();
    if (!LotteryManager.feed.IsDataReult) return showOnly(noFeed);
    showOnly(PanelThongTinKetQua);
    sheet.ShowResultDefault();
    ShowKetQuaThangThua = true;
  }

  void OnPanelThangThua() {
    LotteryManager.Result.OnThangThua = true;
    showOnly(PanelThangThua);
    notice.setText(ShowKetQuaThangThua ? "Chưa có dữ liệu" : "KẾT QUẢ SẼ CÓ VÀO LÚC 19 GIỜ NGÀY HÔM NAY");
  }

  void OffPanelThangThua() {
    LotteryManager.Result.OnThangThua = false;
    showOnly(PanelThongTinKetQua);
  }

  static void SendKetQuaRequest() { askLottery(CommandKey::ResultLottery); }
  static void SendThangThuaRequest() { askLottery(CommandKey::ResultBet); }

 private:
  void showOnly(const Node& chosen) const {
    for (const Node& view : {PanelThongTinKetQua, PanelThangThua, noFeed}) view.show(view == chosen);
  }

  PopupLotteryManager& LotteryManager;
  DrawSheetView& sheet = attach<DrawSheetView>("sheet", LotteryManager.feed);
  Node PanelThongTinKetQua = part("draw");
  Node PanelThangThua = part("bets");
  Node noFeed = part("noFeed");
  Label notice = part("notice");
  bool ShowKetQuaThangThua = false;  // it has been opened with a feed
};

}  // namespace veska
