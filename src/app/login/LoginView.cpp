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
  if (!signUp) return;
  for (const Input& input : {signUp->name, signUp->password, signUp->confirmation}) input.clear();
}

const SignUpForm& LoginView::signUpForm() {
  if (!signUp) {
    panelSignUp.set("made", true);
    signUp.emplace(panelSignUp);
    Button(panelSignUp.part("submit")).onClick(submitSignUp);
  }
  return *signUp;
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
  TenDangNhap.Show(name, suggestions, available);
}

void LoginView::CloseTenDangNhap() {
  TenDangNhap.ClearData();
  TenDangNhap.root.hide();
  MIDDLE.show();
}

}  // namespace veska
