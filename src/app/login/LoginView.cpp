#include "app/login/LoginView.h"

namespace veska {

LoginView::LoginView(Node root) : Component(root) { tabSignIn.onChange({this, &LoginView::ToggleSignInOnChange}); }

void LoginView::ShowInfoSignIn(const QString& name, const QString& password) {
  inputUsernameSignIn.setText(name);
  inputPasswordSignIn.setText(password);
}

void LoginView::clearSignUp() {
  const SignUpForm* form = signUp.ifMade();
  if (!form) return;
  for (const Input& input : {form->name, form->password, form->confirmation}) input.clear();
}

void LoginView::ToggleSignInOnChange(bool signIn) {
  if (!signIn) signUpForm();
  panelSignIn.show(signIn);
  panelSignUp.show(!signIn);
  ShowErrorSignIn({});
  ShowErrorSignUp({});
}

void LoginView::ShowTenDangNhap(const QString& name, const QStringList& suggestions, bool available) {
  MIDDLE.hide();
  TenDangNhap->Show(name, suggestions, available);
}

void LoginView::CloseTenDangNhap() {
  TenDangNhap->ClearData();
  TenDangNhap->root.hide();
  MIDDLE.show();
}

}  // namespace veska
