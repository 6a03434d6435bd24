#include "app/login/LoginView.h"

namespace veska {

LoginView::LoginView(Node root) : Component(root) {
  tabSignIn.onChange({this, &LoginView::ToggleSignInOnChange});
  onClick("namePicker/close", [this] { CloseTenDangNhap(); });
}

void LoginView::ShowInfoSignIn(const QString& name, const QString& password) {
  inputUsernameSignIn.setText(name);
  inputPasswordSignIn.setText(password);
}

void LoginView::clearSignUp() {
  for (const Input& input : {inputUsernameSignUp, inputPasswordSignUp, inputConfirmSignUp}) input.clear();
}

void LoginView::ToggleSignInOnChange(bool signIn) {
  panelSignIn.show(signIn);
  panelSignUp.show(!signIn);
  ShowErrorSignIn({});
  ShowErrorSignUp({});
}

void LoginView::ShowTenDangNhap(const QString& name, const QStringList& suggestions, bool available) {
  MIDDLE.hide();
  TenDangNhap.Show(name, suggestions, available);
}

void LoginView::CloseTenDangNhap() {
  TenDangNhap.ClearData();
  TenDangNhap.root.hide();
  MIDDLE.show();
}

}  // namespace veska
