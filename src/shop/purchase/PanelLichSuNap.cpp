/*
 * Shows store purchases still to be confirmed beside the player's phone card history. The pending
 * rows are built at once from the purchases kept in gameHelper(), while the card rows are added
 * when the service replies. Closing the panel destroys it, so both lists are filled once and are
 * never cleared.
 */
#include "shop/purchase/PanelLichSuNap.h"

#include "core/state/GameHelper.h"
#include "core/web/API.h"
#include "core/web/WebReply.h"

namespace veska {
namespace {

// Any other status gives an empty text, so the row makes no claim about the outcome.
QString cardStatusText(const QString& status) {
  if (status == "1") return "Giao dịch thành công";
  if (status == "-1") return "Mã thẻ không đúng hoặc thẻ đã được sử dụng";
  return {};
}

}  // namespace

PanelLichSuNap::PanelLichSuNap(Node root) : Component(root) {
  Popup(root).onClose([root] { root.destroy(); });
  const Toggle BtnCard = part("cardTab");
  BtnCard.onChange([this](bool on) { showCards(on); });
  // Without payment the card tab is hidden, though the card history is requested all the same.
  BtnCard.show(gameHelper().EnablePayment);
  API::Instance().RequestCardHisData({this, &PanelLichSuNap::RspHisCard});
  for (const auto& [token, purchase] : gameHelper().dictHisBuyInApp) addPendingRow(purchase);
}

void PanelLichSuNap::showCards(bool cards) {
  part("storePage").show(!cards);
  part("cardPage").show(cards);
}

void PanelLichSuNap::addPendingRow(const DataNap& purchase) {
  ContentApp.add([=](const Node& row) {
    Label(row.part("price")).setText(purchase.Gia);
    // Sends the same product and token again, with the callback stored in the purchase. The row
    // holds its own copy of the purchase, so it does not depend on the dictionary staying as it
    // was.
    Button(row.part("reportAgain")).onClick([purchase] {
      API::Instance().RequestPaymentInAppAndroid(purchase.store, purchase.productId, purchase.Token,
                                                 purchase.RspPaymentInApp);
    });
  });
}

// An empty history is not JSON but the text "->>>>Data empty", which has no records either.
void PanelLichSuNap::RspHisCard(const QString& text) {
  for (const JSONNode& record : WebReply(text).data()) {
    // The card's own data sits in "info"; the time, origin and status belong to the record around
    // it.
    const JSONNode card = record["info"];
    ContentCarrd.add([=](const Node& row) {
      Label(row.part("time")).setText(record["created_date"].text());
      Label(row.part("price")).setText(card["amount"].text());
      Label(row.part("kind")).setText(record["from"].text());
      Label(row.part("status")).setText(cardStatusText(record["status"].text()));
      Label(row.part("details")).setText("Pin:" + card["code"].text() + "\nSeri:" + card["serial"].text());
      // Only status "1" counts as accepted; a status with no text of its own does not.
      row.set("accepted", record["status"].text() == "1");
    });
  }
}

}  // namespace veska
