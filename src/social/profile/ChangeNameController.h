// Changes the player's display name, for a fee in chips that the web service sets.
#pragma once

#include "core/BaseCallBack.h"
#include "core/web/WebReply.h"
#include "engine/Component.h"

namespace veska {

class ChangeNameController : public Component {
 public:
  static constexpr auto kScene = "social/profile/ChangeNameController.qml";

  explicit ChangeNameController(Node root);

  // `answered` runs after each rename, with the new name's key, or with the empty text for a refusal.
  void Show(onCallBackString answered);

 private:
  void RspGetChangeNameInfo(const QString& text);
  void ChangeName();
  void requestRename(const QString& name);
  void RspChangeName(const WebReply& reply, bool renamed);

  Input OldName = part("oldName");
  Input NewName = part("newName");
  Label txtDescription = part("fee");
  Button btnConfirm = part("confirm");  // disabled until the fee is known

  int fee = 0;
  onCallBackString onClosePanel;
};

}  // namespace veska
