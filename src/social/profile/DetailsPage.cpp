/*
 * Fills the contact details from the account, and sends edits of them and of the password to the
 * web service. Each change is first checked by a rule from ProfileRules, then sent with a store
 * function that updates the stored data before the reply method runs. Details and password have
 * separate panels and error labels, and showPanel() resets both labels whenever it switches.
 */
#include "social/profile/DetailsPage.h"

#include "core/state/GameHelper.h"
#include "core/web/API.h"
#include "social/profile/ProfileRules.h"
#include "social/profile/StoreReply.h"

namespace veska {
namespace {

// The three fields must be there before one is written; a partial reply would otherwise mix new
// and old details.
bool storeDetails(const WebReply& reply) {
  const JSONNode info = reply["info"];
  if (!info.has("phone") || !info.has("cmnd") || !info.has("email")) return false;
  MyInfo& me = myInfo();
  me.PHONE = info["phone"].text();
  me.CMND = info["cmnd"].text();
  me.EMAIL = info["email"].text();
  return true;
}

bool storePassword(const QString& password, const WebReply& reply) {
  if (reply.accepted()) GameHelper::SavePass(password);
  return reply.accepted();
}

}  // namespace

DetailsPage::DetailsPage(Node root) : Component(root) {
  onClick("save", [this] { BtnSaveOnClick(); });
  onClick("changePassword", [this] { showPanel(panelChangePass); });
  onClick("cancelPassword", [this] { showDetails(); });
  onClick("updatePassword", [this] { BtnUpdatePassOnClick(); });
}

void DetailsPage::fill() {
  const MyInfo& me = myInfo();
  Input(part("username")).setText(me.NAME);
  inputEmail.setText(me.EMAIL);
  inputID.setText(me.CMND);
  inputPhone.setText(me.PHONE);
  // A GENDER outside -1 to 1 switches no toggle.
  const std::map<int, QString> genders{{-1, "genderNone"}, {0, "genderMale"}, {1, "genderFemale"}};
  if (genders.contains(me.GENDER)) Toggle(part(genders.at(me.GENDER))).setOn();
}

// Clears the passwords and both errors even when the panel was already showing, so calling it
// again serves as a reset.
void DetailsPage::showPanel(const Node& panel) {
  for (const Node& each : {panelInfo, panelChangePass}) each.show(each == panel);
  for (const Input& password : {inputOldPass, inputNewPass1, inputNewPass2}) password.clear();
  ShowErrorInfo({});
  ShowErrorPass({});
}

void DetailsPage::ShowErrorPass(const QString& text, bool isGoodNews) {
  txtErrorPass.setText(text);
  txtErrorPass.set("good", isGoodNews);
}

// The service takes neither the name nor the gender this way.
void DetailsPage::BtnSaveOnClick() {
  const QString complaint = emailComplaint(inputEmail.text());
  ShowErrorInfo(complaint);
  if (!complaint.isEmpty()) return;
  API::Instance().RequestUpdateUserInfo(inputID.text(), inputPhone.text(), inputEmail.text(), myInfo().AvatarName,
                                        storeReply(storeDetails, {this, &DetailsPage::onSaveReply}));
}

void DetailsPage::onSaveReply(const WebReply& reply, bool stored) {
  if (!stored) return ShowErrorInfo(reply.failureText());
  onSaved();
}

void DetailsPage::BtnUpdatePassOnClick() {
  const QString password = inputNewPass1.text();
  const QString complaint = passwordChangeComplaint(inputOldPass.text(), password, inputNewPass2.text());
  ShowErrorPass(complaint);
  if (!complaint.isEmpty()) return;
  // The password sent is also the one bound into storePassword, so what gets saved does not depend
  // on the input when the reply comes.
  API::Instance().RequestUpdatePassword(
      inputOldPass.text(), password,
      storeReply(std::bind_front(storePassword, password), {this, &DetailsPage::onPasswordReply}));
}

void DetailsPage::onPasswordReply(const WebReply& reply, bool changed) {
  if (changed) return ShowErrorPass("Đổi mật khẩu thành công.", true);
  // With no code in the reply, the general failure text stands in for the service's message.
  ShowErrorPass(reply.code().isEmpty() ? reply.failureText() : reply.message());
}

}  // namespace veska
