/*
 * Draws one reward tier against the player's total and claims it. The claimed mark replaces the
 * button as soon as it is pressed, and the reply either sends the gift flying or sets the row
 * right again.
 */
#include "shop/rewards/ItemTichLuyRenderer.h"

#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "core/ui/AlertController.h"
#include "core/web/API.h"

namespace veska {
namespace {

constexpr int kAlreadyClaimed = -2;

QString refusalText(int status) {
  switch (status) {
    case -1: return "Chưa có mốc tích lũy nào";
    case kAlreadyClaimed: return "Đã nhận mốc này rồi";
    case -3: return "Mốc tích lũy chưa được thiết lập";
    case -4: return "Chưa đủ điều kiện nhận mốc";
    default: return "Không Thể Nhận Thưởng";
  }
}

// The wheel turns are stored along with the chips, and only with them: a claim without its new
// balance is taken as refused.
BalanceBlock takeFinalBalances(const WebReply& reply) {
  if (!reply.succeeded()) return {};
  const BalanceBlock balances = BalanceBlock::parse(reply["final"]);
  const std::optional<int> turns = reply["final"]["wheel"].toInt();
  // A missing or negative turn count leaves the stored turns alone, though the chips may still be
  // paid.
  if (balances.chip && turns && *turns >= 0) myInfo().SPEC_WHEEL = *turns;
  return balances;
}

}  // namespace

ItemTichLuyRenderer::ItemTichLuyRenderer(Node root, const TopUpTier& tier, Money curTotal, BaseGiftReceive& gift)
    : Component(root), panelReceiveGift(gift), index(tier.index) {
  Label(part("target")).setText(Utilities::FormatVietnamCurrency(tier.target));
  Label(part("chips")).setText(Utilities::FormatVietnamCurrency(tier.chips));
  Label(part("turns")).setNumber(tier.wheelTurns);
  // 150000 of 200000 gives 0.75; the floor of 1 keeps a target of 0 from dividing by zero.
  Gauge(part("progress")).setFill(static_cast<double>(curTotal) / std::max<Money>(tier.target, 1));
  btnReceive.onClick([this] { ReceiveGift(); });
  // Below the target neither part is touched, so the row keeps the scene's own look.
  if (curTotal >= tier.target) showClaimed(tier.claimed);
}

void ItemTichLuyRenderer::showClaimed(bool claimed) {
  btnReceive.show(!claimed);
  txtDaNhan.show(claimed);
}

void ItemTichLuyRenderer::ReceiveGift() {
  // Hides the button before the request, so a second tap can't claim again while the reply is on
  // its way.
  showClaimed(true);
  API::Instance().ReceiveNapTichLuy(index, settle(takeFinalBalances, {this, &ItemTichLuyRenderer::onClaimed}));
}

void ItemTichLuyRenderer::onClaimed(const Settlement& claim) {
  const JSONNode bonus = claim.reply["bonus"];
  if (claim.paid) return panelReceiveGift.Init(bonus["chip"].asLong(), bonus["wheel"].asInt(), root);
  const int status = claim.reply.status().value_or(0);
  // With -2 the row stays claimed; -4, or no status at all, brings the button back.
  showClaimed(status == kAlreadyClaimed);
  AlertController::api().showAlert(refusalText(status));
}

}  // namespace veska
