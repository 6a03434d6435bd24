/*
 * Fills a portrait and its border, first from what is at hand and then from a download.
 */
#include "core/ui/AvatarView.h"

#include "core/state/DataHelper.h"
#include "core/state/MyInfo.h"

namespace veska {

void AvatarView::showPlayer(const QString& avatarName, const QString& borderId) const {
  // Set first, so that a reused view does not keep the previous player's face while loading or
  // without an avatar name.
  portrait.setSprite(DataHelper::defaultAvatar());
  if (!avatarName.isEmpty()) portrait.load(DataHelper::avatarUrl(avatarName));
  border.setSprite(DataHelper::GetBoderAvatar(borderId));
}

void AvatarView::showMe() const {
  MyInfo& me = myInfo();
  portrait.setSprite(me.sprAvatar ? me.sprAvatar : DataHelper::defaultAvatar());
  if (!me.AvatarName.isEmpty()) {
    // Stores the downloaded picture in MyInfo, so the next showMe() starts with it instead of the
    // default.
    portrait.load(DataHelper::avatarUrl(me.AvatarName),
                  {&me, [picture = portrait] { myInfo().sprAvatar = picture.sprite(); }});
  }
  me.sprBorAvatar = DataHelper::GetBoderAvatar(me.MY_BOR_AVATAR == -1 ? "-1" : me.BorderAvatarName);
  border.setSprite(me.sprBorAvatar);
}

}  // namespace veska
