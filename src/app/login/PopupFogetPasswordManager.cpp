#include "app/login/PopupFogetPasswordManager.h"

#include "core/web/API.h"
#include "core/web/WebReply.h"

namespace veska {

PopupFogetPasswordManager::PopupFogetPasswordManager(Node root) : Component(root) {
  panel.hideOnClose();
  onClick("form/send", [this] { BtnOkOnClick(); });
}

void PopupFogetPasswordManager::ShowPanel() {
  inputEmail.clear();
  txtError.setText({});
  Alert.Hide();
  panel.show();
}

void PopupFogetPasswordManager::BtnOkOnClick() {
  const QString email = inputEmail.text();
  if (email.isEmpty()) return txtError.setText("Vui lòng nhập địa chỉ email.");
  if (!email.contains('@') || !email.contains('.')) return txtError.setText("Địa chỉ email không hợp lệ");
  panel.hide();
  API::Instance().RequestFogetPassword(email, {this, &PopupFogetPasswordManager::RspFogetPass});
}

void PopupFogetPasswordManager::RspFogetPass(const QString& text) {
  const WebReply reply(text);
  Alert.Show(reply.valid() ? reply.message() : reply.failureText());
}

}  // namespace veska
