// Asks for the bet and the optional password of a new table.
#pragma once

#include "engine/Component.h"
#include "engine/Text.h"

namespace veska {

class PopupCreateRoom : public Component {
 public:
  // The popup stays open after OK, until the server has answered.
  PopupCreateRoom(Node root, Callback<const QString&, Money> okOnClick);

  void Show();
  bool IsEnable() const { return root.active(); }
  void ShowError(const QString& text) { txtError.setText(text); }

 private:
  Money bet() const;
  void ShowBetCurrent();

  Slider sliderbet = part("slider");
  Label txtBetCurrent = part("bet");
  Input inputPassword = part("password");
  Label txtError = part("error");
};

}  // namespace veska
