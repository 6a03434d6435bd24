// Asks for the bet and the optional password of a new table.
#pragma once

#include "engine/Component.h"
#include "engine/Text.h"

namespace veska {

class PopupCreateRoom : public Component {
 public:
  static constexpr auto kScene = "app/lobby/PopupCreateRoom.qml";

  explicit PopupCreateRoom(Node root);

  void Show();
  bool IsEnable() const { return root.active(); }
  void ShowError(const QString& text) { txtError.setText(text); }

  // The popup stays open after OK, until the server has answered.
  Callback<const QString&, Money> okOnClick;

 private:
  Money bet() const;
  void ShowBetCurrent();

  Slider sliderbet = part("slider");
  Label txtBetCurrent = part("bet");
  Input inputPassword = part("password");
  Label txtError = part("error");
};

}  // namespace veska
