/*
 * Handles loans by sending zone requests and sorting the answers by command in OnSFSResponse().
 * Borrowing and repaying share one amount form: statusVayTra remembers which of them was chosen,
 * and chipCuuTro holds the sum built up by the amount buttons. After a deal, Init() clears the
 * sum, hides the popups and asks for the credit figures again, so the summary shows the server's
 * numbers and none worked out here.
 */
#include "shop/bank/VayNoController.h"

#include "core/net/SFS.h"
#include "core/state/MyInfo.h"
#include "core/ui/AlertController.h"
#include "shop/bank/AmountButtons.h"

namespace veska {
namespace {

using Utilities::GetStringMoneyByLongBigSmall;

constexpr auto kInfo = "credit_Info";
constexpr auto kBorrow = "credit_Borrow";
constexpr auto kPay = "credit_Pay";
constexpr auto kHistory = "credit_History";

constexpr Money kLargestAmount = 100'000'000'000;

// By the entry's type: borrowed, principal repaid, interest paid.
QString entryLabel(int type) { return QStringList{"", "VAY", "TRẢ NỢ GỐC", "TRẢ LÃI"}.value(type); }

}  // namespace

VayNoController::VayNoController(Node root) : Component(root) {
  onClick("summary/borrow", [this] { askAmount(Deal::Borrow); });
  onClick("summary/repay", [this] { askAmount(Deal::Repay); });
  onClick("summary/openHistory", [this] { OnClickLichSu(); });
  onClick("summary/close", [this] { OnClickCloseModule(); });
  listen(Tag::GameController, &VayNoController::OnSFSResponse);
  // Comes after listen(), so that the answer to the request it sends finds its listener.
  Init();
}

void VayNoController::Init() {
  setAmount(0);
  // ifMade() gives null for a popup that has not been opened yet, so a reset creates none.
  for (const Popup* made : {PopupPlusChip.ifMade(), PopupLichsu.ifMade()}) {
    if (made) made->hide();
  }
  SFS::Instance().SendZoneRequest(GamePacket(kInfo));
}

void VayNoController::bindAmountForm(const Popup& made) {
  made.hideOnClose();
  onClick("amountForm/ok", [this] { OnClickOK(); });
  bindAmountButtons(made.part("amounts"),
                    {10'000, 100'000, 500'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000, 10'000'000'000},
                    {this, &VayNoController::AddChip});
}

void VayNoController::askAmount(Deal deal) {
  statusVayTra = deal;
  // This access makes the form on first use. It has to come before setAmount(0), which fills the
  // sum's label only if the form exists.
  const Popup& form = *PopupPlusChip;
  setAmount(0);
  form.setTitle(deal == Deal::Borrow ? "Số chip muốn vay" : "Số chip muốn trả");
  form.show();
}

// The form shows the amount once it is made.
void VayNoController::setAmount(Money chips) {
  chipCuuTro = chips;
  if (const Popup* form = PopupPlusChip.ifMade()) {
    Label(form->part("sum")).setText(chips == 0 ? "0" : GetStringMoneyByLongBigSmall(chips));
  }
}

void VayNoController::AddChip(Money chips) {
  // The sum is capped, not refused: with 99 billion chosen, a press of 10 billion brings the alert
  // and leaves 100 billion. The chosen amount stays at or below the cap, so this addition has no
  // room to overflow.
  if (chipCuuTro + chips > kLargestAmount) AlertController::api().showAlert("Số Chip Vượt Mức Quy Định");
  setAmount(std::min(chipCuuTro + chips, kLargestAmount));
}

// The form stays open while the request is under way; Init() hides it after the answer.
void VayNoController::OnClickOK() {
  SFS::Instance().SendZoneRequest(statusVayTra == Deal::Repay ? GamePacket(kPay).Put("paidchip", chipCuuTro)
                                                              : GamePacket(kBorrow).Put("chipborrow", chipCuuTro));
}

void VayNoController::OnClickLichSu() {
  PopupLichsu->show();
  SFS::Instance().SendZoneRequest(GamePacket(kHistory));
}

void VayNoController::OnClickCloseModule() {
  // The answers to deals store no chip balance here, so fresh data is asked for on the way out.
  SFS::Instance().SendZoneRefreshData();
  root.destroy();
}

void VayNoController::OnSFSResponse(const GamePacket& packet) {
  if (packet.cmd == kInfo) return CreditInfoRes(packet);
  if (packet.cmd == kBorrow) return onDealAnswered(packet, "Vay Thành Công");
  if (packet.cmd == kPay) return onDealAnswered(packet, "Trả Thành Công");
  if (packet.cmd == kHistory) return CreditHistoryRes(packet);
}

void VayNoController::CreditInfoRes(const GamePacket& packet) {
  const auto label = [this](const QString& name) { return Label(part("summary/" + name)); };
  myInfo().MY_ID_VIP = static_cast<int>(packet.GetLong("uservip"));
  label("vip").setNumber(myInfo().MY_ID_VIP);
  label("pledgedVip").setNumber(packet.GetLong("mortgageVip"));
  label("limit").setText(GetStringMoneyByLongBigSmall(packet.GetLong("maxcredit")));
  label("debt").setText(GetStringMoneyByLongBigSmall(packet.GetLong("debt")));
  label("interest").setText(GetStringMoneyByLongBigSmall(packet.GetLong("interest")));
}

// The server sends a status only to refuse.
void VayNoController::onDealAnswered(const GamePacket& packet, const QString& successText) {
  AlertController& alerts = AlertController::api();
  if (packet.GetInt("status") == -1) {
    // After a refusal the reset is left to the alert's callback, whereas a success resets at once.
    return alerts.showAlert(packet.GetString("message"), {this, &VayNoController::Init});
  }
  alerts.showAlert(successText);
  Init();
}

void VayNoController::CreditHistoryRes(const GamePacket& packet) {
  const List rows = PopupLichsu->part("entries");
  // Each answer holds the list to show, so the rows of an earlier one are removed first.
  rows.clear();
  const ParamArray history = packet.GetSFSArray("history");
  for (int index = 0; index < history.Size(); ++index) {
    const ParamObject entry = history.GetSFSObject(index);
    // Captures a copy of the entry, so a row does not depend on the loop's variables when it is
    // filled.
    rows.add([=](const Node& row) {
      Label(row.part("kind")).setText(entryLabel(entry.GetInt("type")));
      Label(row.part("chips")).setText(GetStringMoneyByLongBigSmall(entry.GetLong("chip")));
      Label(row.part("date")).setText(entry.GetString("created_date"));
    });
  }
}

}  // namespace veska
