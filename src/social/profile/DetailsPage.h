// The profile's first tab: the contact details and the password change.
#pragma once

#include "core/web/WebReply.h"
#include "engine/Component.h"

namespace veska {

class DetailsPage : public Component {
 public:
  explicit DetailsPage(Node root);

  // Puts the player's stored details in the inputs.
  void fill();
  // Also the way back from the password panel, dropping whatever was typed there.
  void showDetails() { showPanel(panelInfo); }

  // Runs after the service's reply has been stored, not when the save button is pressed.
  Callback<> onSaved;

 private:
  // `panel` must be panelInfo or panelChangePass; another node would hide both.
  void showPanel(const Node& panel);
  void ShowErrorInfo(const QString& text) { txtErrorInfo.setText(text); }
  // `isGoodNews` sets the label's "good" property, so a call without it turns a success look back
  // into an error.
  void ShowErrorPass(const QString& text, bool isGoodNews = false);
  void BtnSaveOnClick();
  void onSaveReply(const WebReply& reply, bool stored);
  void BtnUpdatePassOnClick();
  void onPasswordReply(const WebReply& reply, bool changed);

  Node panelInfo = part("details");
  Input inputEmail = part("email");
  Input inputID = part("identityCard");
  Input inputPhone = part("phone");
  Label txtErrorInfo = part("detailsError");
  Node panelChangePass = part("password");
  Input inputOldPass = part("oldPassword");
  Input inputNewPass1 = part("newPassword");
  Input inputNewPass2 = part("confirmation");
  Label txtErrorPass = part("passwordError");
};

}  // namespace veska
