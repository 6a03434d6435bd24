// A screen's question with two answers. It stays until Hide().
#pragma once

#include "engine/Component.h"

namespace veska {

class PopupFullManager : public Component {
 public:
  explicit PopupFullManager(Node root) : Component(root) {}

  // The left button declines and the right one agrees. The text may be coloured.
  void Show(const QString& content, Callback<> btnLeftClick, Callback<> btnRightOnClick) {
    txtContent.setColouredText(content);
    btnLeft.onClick(std::move(btnLeftClick));
    btnRight.onClick(std::move(btnRightOnClick));
    root.show();
  }
  // The same, with a left button that closes the question.
  void Ask(const QString& content, Callback<> agree) { Show(content, {this, &PopupFullManager::Hide}, agree); }
  void Hide() { root.hide(); }

 private:
  Label txtContent = part("text");
  Button btnLeft = part("no");
  Button btnRight = part("yes");
};

}  // namespace veska
