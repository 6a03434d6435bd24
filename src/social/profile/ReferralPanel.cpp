/*
 * Sends a friend's referral code and puts the reward into the player's balance. open() decides
 * from REF_ID whether a code can still be sent; storeReward updates the chips before onReply()
 * announces the result.
 */
#include "social/profile/ReferralPanel.h"

#include "core/ui/AlertController.h"
#include "core/web/API.h"
#include "engine/Markup.h"
#include "shop/Settlement.h"
#include "social/profile/StoreReply.h"

namespace veska {
namespace {

constexpr int kRefused = -1;

bool storeReward(const WebReply& reply) {
  const std::optional<Money> chips = BalanceBlock::parse(reply["info"]["items"]).chip;
  if (reply.status() == kRefused || !chips) return false;
  // The reply's figure replaces the balance; it is not added to it.
  myInfo().setCHIP(*chips);
  redrawHeader();
  return true;
}

QString rewardText(const JSONNode& bonus) {
  QString text = "BẠN ĐƯỢC NHẬN ";
  if (bonus.has("chip")) text += bonus["chip"].text() + " chip \n";
  if (bonus.has("gem")) text += bonus["gem"].text() + " gem";
  return text;
}

}  // namespace

ReferralPanel::ReferralPanel(Node root) : Component(root) {
  Popup(root).hideOnClose();
  BtnSendRef.onClick([this] { SendRefIdToAPI(); });
}

void ReferralPanel::open() {
  const QString referrer = myInfo().REF_ID;
  MyRefId.setText(myInfo().MY_REF_ID);
  // The input doubles as a notice once a referrer is known; hiding the button keeps that notice
  // from being sent as a code.
  MyFriendRefId.setText(referrer.isEmpty() ? QString() : "Bạn Đã Nhập Mã " + referrer + " Rồi");
  BtnSendRef.show(referrer.isEmpty());
  Popup(root).open();
}

void ReferralPanel::SendRefIdToAPI() {
  if (MyFriendRefId.text().isEmpty()) return AlertController::api().showAlert("Vui Lòng Nhập Ref ID");
  API::Instance().RequestRefId(MyFriendRefId.text(), storeReply(storeReward, {this, &ReferralPanel::onReply}));
}

void ReferralPanel::onReply(const WebReply& reply, bool rewarded) {
  AlertController::api().showAlert(escapeMarkup(rewarded ? rewardText(reply["bonus"]) : reply.failureText()));
  // open() sets the button from REF_ID, so a reward won while the panel is up has to hide it here.
  if (rewarded) BtnSendRef.hide();
}

}  // namespace veska
