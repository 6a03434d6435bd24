// The profile's tab for choosing an avatar and one of the borders owned. A tap only previews.
#pragma once

#include "core/ui/AvatarView.h"
#include "core/web/WebReply.h"
#include "engine/Component.h"

namespace veska {

class LooksPage : public Component {
 public:
  LooksPage(Node root, AvatarView preview);

  // Starts on the avatars.
  void open();
  // Brings the border list up to date, if it is showing.
  void refresh();

  Callback<> onCancel;
  Callback<const Sprite&> onBorderChosen;

 private:
  void OpenScollAvatar();
  void pickAvatar(const QString& name);
  void BtnUpdateAvatarOnClick();
  void onAvatarReply(const WebReply& reply, bool stored);

  void OpenScollBorAvatar();
  void CreateItemBorderAvatar();
  void pickBorder(const QString& id);
  void BtnUpdateBorderAvatarOnClick();
  void onBorderReply(const WebReply& reply, bool stored);

  const AvatarView preview;
  List ScollAvatar = part("avatars");
  List ScollBoderAvatar = part("borders");
  Toggle avatarMode = part("avatarMode");
  Button btnUpdateAvatar = part("update");
  Button btnCancelUpdateAvatar = part("other");

  bool isInited = false;  // the avatar list has been built
  QString nameAvtCurrent;
  int Id_NewBorder = -1;
};

}  // namespace veska
