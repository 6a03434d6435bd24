/*
 * Quotes the rename fee, checks the typed name against it and sends the change once the player has
 * agreed. Show() asks for the fee and keeps the confirm button off until RspGetChangeNameInfo()
 * has a usable one, so ChangeName() works with a quoted `fee`. storeReply runs storeName before
 * RspChangeName(), so the answer finds the account already updated.
 */
#include "social/profile/ChangeNameController.h"

#include "core/text/Utilities.h"
#include "core/ui/AlertController.h"
#include "core/web/API.h"
#include "engine/Markup.h"
#include "social/profile/ProfileRules.h"
#include "social/profile/StoreReply.h"

namespace veska {
namespace {

QString priceText(int fee) { return "<color=yellow>" + Utilities::GetStringMoneyByLong(fee) + " Chip</color>"; }

// Checks the whole reply before the first write, so a refusal leaves both the chips and the name
// as they were.
bool storeName(const WebReply& reply) {
  const std::optional<Money> chips = BalanceBlock::parse(reply).chip;
  if (!reply.succeeded() || !chips || reply["name"].text().isEmpty()) return false;
  myInfo().setCHIP(*chips);
  myInfo().NAME = reply["name"].text();
  return true;
}

}  // namespace

ChangeNameController::ChangeNameController(Node root) : Component(root) {
  Popup(root).hideOnClose();
  btnConfirm.onClick([this] { ChangeName(); });
  NewName.onChange([this](const QString& typed) {
    if (const QString name = asPersonName(typed); name != typed) NewName.setText(name);
  });
}

void ChangeNameController::Show(onCallBackString answered) {
  onClosePanel = std::move(answered);
  OldName.setText(myInfo().NAME);
  btnConfirm.setEnabled(false);
  Popup(root).open();
  API::Instance().RequestGetChangeNameInfo({this, &ChangeNameController::RspGetChangeNameInfo});
}

void ChangeNameController::RspGetChangeNameInfo(const QString& text) {
  const WebReply reply(text);
  const std::optional<int> quoted = reply["change_name_fee"].toInt();
  // A missing or negative fee leaves the button off; a fee of 0 passes.
  if (!quoted || *quoted < 0) return txtDescription.setText(reply.failureText());
  fee = *quoted;
  txtDescription.setColouredText("Phí Đổi Tên Là " + priceText(fee));
  btnConfirm.setEnabled(true);
}

void ChangeNameController::ChangeName() {
  const QString name = NewName.text();
  const QString complaint = renameComplaint(name, myInfo().CHIP(), fee);
  if (!complaint.isEmpty()) return AlertController::api().showAlert(complaint);
  // The dialog holds the name that was checked, so typing after this point does not alter what is
  // sent.
  AlertController::api().showAlert("Bạn Có Chắc Muốn Đổi Tên Với Chi Phí Là " + priceText(fee),
                                   {this, [this, name] { requestRename(name); }}, true);
}

void ChangeNameController::requestRename(const QString& name) {
  API::Instance().RequestChangeName(name, storeReply(storeName, {this, &ChangeNameController::RspChangeName}));
}

void ChangeNameController::RspChangeName(const WebReply& reply, bool renamed) {
  AlertController::api().showAlert(renamed ? "ĐỔI TÊN THÀNH CÔNG!" : escapeMarkup(reply.failureText()));
  // Reads the account instead of the input, so after a refusal this is still the old name.
  OldName.setText(myInfo().NAME);
  onClosePanel(renamed ? reply["name_key"].text() : QString());
}

}  // namespace veska
