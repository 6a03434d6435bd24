// The player beside the estate's map: balances, and the choice of avatar, border and skin. A choice
// shows at once, but reaches the service only when the player leaves.
#pragma once

#include "core/ui/AvatarView.h"
#include "estate/cells/Cells.h"
#include "estate/cells/SkinFigure.h"

namespace veska {

class EstateSidePanel : public Component {
 public:
  explicit EstateSidePanel(Node root);

  void InitLEFT();
  // Updates ("cập nhật") the amounts.
  void CapNhatLEFT();
  void saveChoices();

 private:
  void RspLayDuLieu_Skin_SoHuu(const QString& text);
  void openList(const Node& chosen);
  void InitAvatar();
  void OpenScollBorAvatar();
  void OpenScoll_Skin();
  void ItemAvatarInfoOnClick(const QString& name);
  void ItemBorAvatarInfoOnClick(const QString& id);
  void Item_SkinOnClick(const QString& id);

  AvatarView Avatar = part("avatar");
  SkinFigure& figure = attach<SkinFigure>("figure");
  List avatars = part("avatars");
  List borders = part("borders");
  List skins = part("skins");

  QString nameAvtCurrent;    // the avatar chosen here; empty until one is
  QString nameBoAvtCurrent;  // likewise the border's id
};

}  // namespace veska
