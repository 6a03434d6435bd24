// The item shop's colours for the player's name in chat ("màu chữ").
#pragma once

#include "core/ui/PopupAlertManager.h"

namespace veska {

class NameColourShelf : public Component {
 public:
  NameColourShelf(Node root, PopupAlertManager& alert) : Component(root), alert(alert) {}

  void InitScroll_MauChu();

  Callback<> onBought;

 private:
  void colorItemClick(const QString& colour);
  void buy(const QString& colour);

  List list = root;
  PopupAlertManager& alert;
};

}  // namespace veska
