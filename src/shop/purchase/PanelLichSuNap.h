// The top-up history ("lịch sử nạp"): store purchases that await the web service's word, and phone cards.
#pragma once

#include "core/state/Payments.h"
#include "engine/Component.h"

namespace veska {

// It lasts for one opening, so a late reply cannot add to the next one's lists.
class PanelLichSuNap : public Component {
 public:
  static constexpr auto kScene = "shop/purchase/PanelLichSuNap.qml";

  explicit PanelLichSuNap(Node root);

 private:
  void addPendingRow(const DataNap& purchase);
  void RspHisCard(const QString& text);
  void showCards(bool cards);

  List ContentApp = part("pending");
  List ContentCarrd = part("cards");
};

}  // namespace veska
