// The two forms of the login scene, of which one shows, and the name picker that can replace them.
#pragma once

#include "app/login/TenDangnhapController.h"

namespace veska {

class LoginView : public Component {
 public:
  explicit LoginView(Node root);

  // The sign-in form when true, else the sign-up form.
  void SetEnablePanel(bool signIn) { (signIn ? tabSignIn : tabSignUp).setOn(); }
  void ShowInfoSignIn(const QString& name, const QString& password);
  void clearSignUp();
  void ShowErrorSignIn(const QString& text) { txtErrorSignIn.setText(text); }
  void ShowErrorSignUp(const QString& text) { txtErrorSignUp.setText(text); }
  void ShowTenDangNhap(const QString& name, const QStringList& suggestions, bool available);

  const Input inputUsernameSignIn = part("signIn/name");
  const Input inputPasswordSignIn = part("signIn/password");
  const Input inputUsernameSignUp = part("signUp/name");
  const Input inputPasswordSignUp = part("signUp/password");
  const Input inputConfirmSignUp = part("signUp/confirmation");
  TenDangnhapController& TenDangNhap = attach<TenDangnhapController>("namePicker");

 private:
  void ToggleSignInOnChange(bool signIn);
  void CloseTenDangNhap();

  Node MIDDLE = part("forms");
  Toggle tabSignIn = part("signInTab");
  Toggle tabSignUp = part("signUpTab");
  Node panelSignIn = part("signIn");
  Node panelSignUp = part("signUp");
  Label txtErrorSignIn = part("signIn/error");
  Label txtErrorSignUp = part("signUp/error");
};

}  // namespace veska
