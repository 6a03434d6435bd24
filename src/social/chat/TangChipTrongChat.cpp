/*
 * Carries a gift of chips from a tapped name to the server's answer. TangChipClick keeps the
 * receiver and asks for the limits; the web reply fills them and opens the popup, where the step
 * buttons raise the amount through setAmount. XacNhanTangChip checks the gift locally and sends it
 * to the zone. The answer comes to OnSFSResponse, which listens from construction on, so a gift
 * can still be answered after its popup has closed.
 */
#include "social/chat/TangChipTrongChat.h"

#include "core/net/SFS.h"
#include "core/state/DataHelper.h"
#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "core/ui/AlertController.h"
#include "core/ui/ChipLabels.h"
#include "core/web/API.h"
#include "core/web/WebReply.h"
#include "engine/Markup.h"

namespace veska {
namespace {

QString money(Money amount) { return Utilities::GetStringMoneyByLong(amount); }

// The largest gift at the player's VIP level.
Money HanMucChuyenTheoVip() {
  // A limit that does not parse becomes 0, which refusal() reads as a VIP level that may not give.
  return parseLong(dataHelper().DicVipData.value(myInfo().MY_ID_VIP).HanMucTangChip).value_or(0);
}

}  // namespace

// The first rule that fails supplies the text. The test for a limit of 0 has to precede the one
// for the largest gift, or such a player would be told to stay below 0.
QString ChipGiftLimits::refusal(const QString& receiver, Money amount, Money balance) const {
  if (receiver.isEmpty()) return "Vui Lòng Nhập Chính Xác Tên Người Được Tặng!";
  if (balance < minChip) return "Số Chip Của Bạn Phải Lớn Hơn " + money(minChip) + " Mới Có Thể Chuyển Được!";
  if (limitChip == 0) return "Bạn Phải Đạt Vip 1 Trở Lên Mới Có Thể Tặng Chip Được!";
  if (amount < min_transfer) return "Số Chip Tặng Phải Lớn Hơn " + money(min_transfer) + " !";
  if (amount > limitChip) return "Vượt Hạn Mức Cho Phép. Số Chip Tặng Của Bạn Phải Thấp Hơn " + money(limitChip) + " !";
  // Exactly the minimum may remain: with a balance of 12,000,000 and a minChip of 10,000,000, a
  // gift of 2,000,000 passes and one of 2,000,001 is refused.
  if (balance - amount < minChip) {
    return "Vượt Hạn Mức Cho Phép. Số Chip Còn Lại Của Bạn Sau Khi Chuyển Phải Lớn Hơn " + money(minChip) + " !";
  }
  return {};
}

TangChipTrongChat::TangChipTrongChat(Node root) : Component(root) {
  PopupTangChip.onClose([this] { CloseTangChip(); });
  onClick("chipGift/confirm", [this] { XacNhanTangChip(); });
  for (const Button step : part("chipGift/steps").children()) {
    const Money increment = step.get("increment").toLongLong();
    step.setText('+' + Utilities::GetStringMoneyByLongBigSmall(increment));
    // A tap adds to the amount already chosen and checks no limit; that waits for the
    // confirmation.
    step.onClick([this, increment] { setAmount(chipTang + increment); });
  }
  listen(Tag::GameController, &TangChipTrongChat::OnSFSResponse);
}

void TangChipTrongChat::TangChipClick(const QString& receiver) {
  TenNguoiNhan = receiver;
  opening = true;
  API::Instance().RequestInitChangeChip({this, &TangChipTrongChat::InitChangeChipComplete});
}

void TangChipTrongChat::InitChangeChipComplete(const QString& text) {
  // Taking the flag down here lets one reply open the popup after two quick taps, and drops a
  // reply that arrives once CloseTangChip has run.
  if (!std::exchange(opening, false)) return;
  const WebReply reply(text);
  const auto minChip = reply["min_chip"].toLong();
  const auto smallest = reply["min_transfer"].toLong();
  const auto fee = reply["transfer_fee"].toInt();
  // All three values must be numbers. Otherwise the earlier limits stay in place and the popup is
  // not opened.
  if (!minChip || !smallest || !fee) return AlertController::api().showAlert(escapeMarkup(reply.failureText()));

  limits = {*minChip, *smallest, HanMucChuyenTheoVip()};
  Label(PopupTangChip.part("receiver")).setText("Gửi tặng\n" + TenNguoiNhan);
  Label(PopupTangChip.part("fee")).setText(QString::number(*fee) + '%');
  Label(PopupTangChip.part("limit")).setText(money(limits.limitChip));
  setAmount(kFirstAmount);
  PopupTangChip.open();
}

void TangChipTrongChat::CloseTangChip() {
  TenNguoiNhan.clear();
  opening = false;
  PopupTangChip.hide();
}

void TangChipTrongChat::setAmount(Money amount) {
  chipTang = amount;
  Label(PopupTangChip.part("amount")).setText(Utilities::GetStringMoneyByLongBigSmall(amount));
}

void TangChipTrongChat::XacNhanTangChip() {
  // The balance is read at this moment, since it can have changed while the popup was open.
  const QString refusal = limits.refusal(TenNguoiNhan, chipTang, myInfo().CHIP());
  if (!refusal.isEmpty()) return AlertController::api().showAlert(refusal);
  ++unanswered;
  SFS::Instance().SendZoneRequest(GamePacket(CommandKey::TRANSFER_ITEM)
                                      .Put("type", "chip")
                                      .Put("amount", chipTang)
                                      .Put("to_user_name", TenNguoiNhan));
}

void TangChipTrongChat::OnSFSResponse(const GamePacket& packet) {
  // An answer counts only while a gift sent from here is outstanding, and a refusal settles one
  // just as a success does.
  if (packet.cmd != CommandKey::TRANSFER_ITEM || unanswered == 0) return;
  --unanswered;
  AlertController& alerts = AlertController::api();
  if (packet.GetInt("status") != 1) return alerts.showAlert(escapeMarkup(packet.GetString("msg")));
  alerts.showAlert("Tặng Chip Thành Công, Chip Tặng Sẽ Được Gửi Vào Hộp Thư Người Được Tặng!");
  // The new balance is optional in a successful reply; without it the stored balance and the
  // labels stay as they are.
  const auto chips = packet.FindLong("chip");
  if (!chips) return;
  myInfo().setCHIP(*chips);
  rewriteChipLabels();
}

}  // namespace veska
