// Asks the web service to send a password reminder to an e-mail address.
#pragma once

#include "core/ui/PopupAlertManager.h"

namespace veska {

class PopupFogetPasswordManager : public Component {
 public:
  static constexpr auto kScene = "app/login/PopupFogetPassword.qml";

  explicit PopupFogetPasswordManager(Node root);

  void ShowPanel();

 private:
  void BtnOkOnClick();
  void RspFogetPass(const QString& text);

  Popup panel = part("form");
  Input inputEmail = part("form/email");
  Label txtError = part("form/error");
  PopupAlertManager& Alert = attach<PopupAlertManager>("alert");
};

}  // namespace veska
