/*
 * Shows one status at a time; a new one first cancels the timed steps of the last, or an earlier
 * Ready() would overwrite or hide it.
 */
#include "minigames/horses/PanelReady.h"

namespace veska {

void PanelReady::Ready() {
  show("READY");
  after(kReadyTime, [this] { TxtStatus.setColouredText("START!"); });
  after(kReadyTime + 1, [this] { Hide(); });
}

void PanelReady::WaitingStatus(const QString& horseWin) {
  show("CẶP NGỰA VỀ NHẤT \n <color=white>" + horseWin + "</color>\nKẾT THÚC LƯỢT ĐUA. CHỜ THỐNG KÊ KẾT QUẢ...");
}

void PanelReady::show(const QString& status) {
  stopTasks();
  root.show();
  TxtStatus.setColouredText(status);
}

}  // namespace veska
