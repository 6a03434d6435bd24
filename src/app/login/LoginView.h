// The two forms of the login scene, of which one shows, and the name picker that can replace them. The sign-up
// form and the picker are made when first shown.
#pragma once

#include "app/login/TenDangnhapController.h"

namespace veska {

// Made the first time the player asks to sign up: most players only sign in.
struct SignUpForm {
  explicit SignUpForm(const Node& form)
      : name(form.part("name")),
        password(form.part("password")),
        confirmation(form.part("confirmation")),
        error(form.part("error")) {}

  const Input name;
  const Input password;
  const Input confirmation;
  const Label error;
};

class LoginView : public Component {
 public:
  explicit LoginView(Node root);

  // The sign-in form when true, else the sign-up form.
  void SetEnablePanel(bool signIn) { (signIn ? tabSignIn : tabSignUp).setOn(); }
  void ShowInfoSignIn(const QString& name, const QString& password);
  void clearSignUp();
  void ShowErrorSignIn(const QString& text) { txtErrorSignIn.setText(text); }
  void ShowErrorSignUp(const QString& text) {
    if (const SignUpForm* form = signUp.ifMade()) form->error.setText(text);
  }
  // Makes the sign-up form if it is not made yet.
  const SignUpForm& signUpForm() { return *signUp; }
  // What the sign-up form's button does: given before the form is made, and bound as it is made.
  void onSignUp(Callback<> submit) { submitSignUp = std::move(submit); }
  // What the name picker's confirmation does, bound in the same way.
  void onConfirmName(Callback<> confirm) { confirmName = std::move(confirm); }
  void ShowTenDangNhap(const QString& name, const QStringList& suggestions, bool available);

  const Input inputUsernameSignIn = part("signIn/name");
  const Input inputPasswordSignIn = part("signIn/password");

 private:
  void ToggleSignInOnChange(bool signIn);
  void CloseTenDangNhap();

  Node MIDDLE = part("forms");
  Toggle tabSignIn = part("signInTab");
  Toggle tabSignUp = part("signUpTab");
  Node panelSignIn = part("signIn");
  Node panelSignUp = part("signUp");
  Label txtErrorSignIn = part("signIn/error");
  Callback<> submitSignUp;
  Callback<> confirmName;
  LaterParts<SignUpForm> signUp{
      panelSignUp, [this] { return SignUpForm(panelSignUp); },
      [this](const SignUpForm&) { Button(panelSignUp.part("submit")).onClick(submitSignUp); }};
  // Only a player whose sign-in the service answers with status -1, as it does an account without a display name,
  // sees it.
  LaterParts<TenDangnhapController> TenDangNhap{
      part("namePickers"), [this]() -> TenDangnhapController& { return attach<TenDangnhapController>("namePicker"); },
      [this](TenDangnhapController& picker) {
        picker.onConfirm = confirmName;
        onClick("namePicker/close", [this] { CloseTenDangNhap(); });
      }};
};

}  // namespace veska
