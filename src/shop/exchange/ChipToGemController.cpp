/*
 * Lets the player buy gems with chips at a rate fetched from the web service. Typing updates the
 * cost, ending the edit lowers the count to what the chips cover, and the button repeats that step
 * before it sends the request. Until the rate arrives its tile is 0, which makes the cost 0 and
 * leaves the wanted count uncapped.
 */
#include "shop/exchange/ChipToGemController.h"

#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "core/ui/AlertController.h"
#include "core/web/API.h"

namespace veska {
namespace {

// Ten digits can still exceed an int, such as 9,999,999,999, hence the parse check before the
// request.
constexpr int kLongestCount = 10;  // digits

}  // namespace

ChipToGemController::ChipToGemController(Node root) : MoneyScene(root) {
  if (!requireLogin()) return;
  LoadingManager::ENABLE(false);
  Label(part("name")).setText(myInfo().NAME);
  showBalances();
  gemReceive.setLimit(kLongestCount);
  gemReceive.onChange([this](const QString&) { showCost(); });
  gemReceive.onEndEdit([this] { LockInput(); });
  onClick("convert", [this] { ChangeChipToGem(); });
  API::Instance().RequestGetChipToGemInfo({this, &ChipToGemController::RspGetInitInfo});
}

void ChipToGemController::showBalances() {
  Label(part("chips")).setText(Utilities::GetStringMoneyByLong(myInfo().CHIP()));
  Label(part("gems")).setNumber(myInfo().GEM);
}

void ChipToGemController::RspGetInitInfo(const QString& text) {
  const WebReply reply(text);
  const GemRate offered{.tile = reply["chip_to_gem_rate"].asInt(), .fee = reply["chip_to_gem_fee"].asInt()};
  // Only a positive rate is taken over, so a failed reply leaves the earlier one in force.
  if (offered.tile <= 0) return AlertController::api().showAlert(reply.failureText());
  rate = offered;
  Label(part("terms"))
      .setColouredText("Đổi Chip Qua Gem Sẽ Mất Phí là <color=yellow>" + QString::number(rate.fee) +
                       "%</color> Tỉ Lệ Đổi Là <color=yellow>1Gem = " + Utilities::GetStringMoneyByLong(rate.tile) +
                       " chip</color>");
  showCost();
}

// With 5,500 chips and 1,000 chips per gem, a wish for 8 becomes 5; at a fee of 3 percent the cost
// shown is 5,000 + 150 = 5,150. Text that does not parse counts as 0.
Money ChipToGemController::gemsToBuy() const {
  return rate.affordable(parseLong(gemReceive.text()).value_or(0), myInfo().CHIP());
}

void ChipToGemController::showCost() { chipChange.setText(Utilities::GetStringMoneyByLong(rate.cost(gemsToBuy()))); }

void ChipToGemController::LockInput() {
  // An empty input is left empty, so that the button can tell a missing number from a 0.
  if (!gemReceive.text().isEmpty()) gemReceive.setText(QString::number(gemsToBuy()));
  showCost();
}

void ChipToGemController::ChangeChipToGem() {
  AlertController& alerts = AlertController::api();
  // Run again here so that the number sent is checked against the present balance, not the one at
  // the last edit.
  LockInput();
  if (gemReceive.text().isEmpty()) return alerts.showAlert("Bạn chưa nhập số gem muốn đổi!");
  const std::optional<int> gems = parseInt(gemReceive.text());
  if (!gems) return alerts.showAlert("Số Gem để đổi quá lớn!");
  if (*gems <= 0) return alerts.showAlert("Số Gem để đổi phải lớn hơn 0!");
  API::Instance().RequestChangeChipToGem(*gems,
                                         settle(balancesOnSuccess, {this, &ChipToGemController::RspChangeChipToGem}));
}

void ChipToGemController::RspChangeChipToGem(const Settlement& purchase) {
  AlertController::api().showAlert(purchase.paid ? "Đổi Gem thành công!" : purchase.reply.failureText());
  showBalances();
}

}  // namespace veska
