/*
 * Shows the avatars or the owned borders, previews a tapped one and sends the choice on the update
 * button. Both modes share the two buttons, so each mode sets their actions when it opens. A pick
 * changes only the preview and the pending choice; the account changes in storeAvatar or
 * storeBorder, which run before the reply methods. open() may be called on each visit, as the
 * avatar rows are built only on the first.
 */
#include "social/profile/LooksPage.h"

#include "core/net/SFS.h"
#include "core/state/DataHelper.h"
#include "core/ui/HostScreen.h"
#include "core/web/API.h"
#include "estate/cells/Cells.h"
#include "social/profile/StoreReply.h"

namespace veska {
namespace {

constexpr int kNotOwned = -1;

class ItemAvatarInfoView : public ItemBoderAvatarInfoView {
 public:
  ItemAvatarInfoView(Node root, const QString& nameAvt, onCallBackString click)
      : ItemBoderAvatarInfoView(root, nameAvt, DataHelper::defaultAvatar(), click) {
    picture.set("round", true);
    picture.load(DataHelper::avatarUrl(nameAvt));
  }
};

bool storeAvatar(const WebReply& reply) {
  const QString name = reply["avatar"].text();
  if (name.isEmpty() || reply["avatar"].isNull()) return false;
  myInfo().AvatarName = name;
  myInfo().UpdateAvatarThread(DataHelper::avatarUrl(name));
  return true;
}

// Keeps the id, its text and its sprite in step: 3 is stored as 3, as "3" and as the sprite found
// under "3". A status of kNotOwned or an unreadable id changes nothing.
bool storeBorder(const WebReply& reply) {
  const std::optional<int> id = reply["avatar_border"].toInt();
  if (reply.status() == kNotOwned || !id) return false;
  MyInfo& me = myInfo();
  me.MY_BOR_AVATAR = *id;
  me.BorderAvatarName = QString::number(*id);
  me.sprBorAvatar = DataHelper::GetBoderAvatar(me.BorderAvatarName);
  return true;
}

}  // namespace

LooksPage::LooksPage(Node root, AvatarView preview) : Component(root), preview(std::move(preview)) {
  avatarMode.onSelect([this] { OpenScollAvatar(); });
  Toggle(part("borderMode")).onSelect([this] { OpenScollBorAvatar(); });
}

void LooksPage::open() {
  if (!std::exchange(isInited, true)) {
    for (const QString& name : dataHelper().avatarDefaultList)
      ScollAvatar.add(
          [=, this](const Node& row) { attachTo<ItemAvatarInfoView>(row, name, method(&LooksPage::pickAvatar)); });
  }
  avatarMode.setOn();
  // Called directly as well, for when the toggle was already on and setting it selects nothing
  // new.
  OpenScollAvatar();
}

void LooksPage::refresh() {
  // A hidden list can wait, as OpenScollBorAvatar() rebuilds it on opening.
  if (ScollBoderAvatar.active()) CreateItemBorderAvatar();
}

// Avatars

void LooksPage::OpenScollAvatar() {
  ScollAvatar.show();
  ScollBoderAvatar.hide();
  btnUpdateAvatar.onClick([this] { BtnUpdateAvatarOnClick(); });
  btnCancelUpdateAvatar.setText("Hủy");
  btnCancelUpdateAvatar.onClick([this] { onCancel(); });
}

void LooksPage::pickAvatar(const QString& name) {
  nameAvtCurrent = name;
  preview.portrait.load(DataHelper::avatarUrl(name));
}

void LooksPage::BtnUpdateAvatarOnClick() {
  // With no pick yet, the current avatar's name is sent.
  API::Instance().RequestUpdateUserAvatar(nameAvtCurrent.isEmpty() ? myInfo().AvatarName : nameAvtCurrent,
                                          storeReply(storeAvatar, {this, &LooksPage::onAvatarReply}));
  SFS::Instance().SendZoneRefreshData();
}

void LooksPage::onAvatarReply(const WebReply&, bool stored) {
  // Takes the stored name as the pick, so preview and pending choice match the account again.
  if (stored) pickAvatar(myInfo().AvatarName);
}

// Borders

void LooksPage::OpenScollBorAvatar() {
  CreateItemBorderAvatar();
  ScollAvatar.hide();
  ScollBoderAvatar.show();
  btnUpdateAvatar.onClick([this] { BtnUpdateBorderAvatarOnClick(); });
  btnCancelUpdateAvatar.setText("Thêm Khung");
  btnCancelUpdateAvatar.onClick([] {
    if (HostScreen* host = HostScreen::current()) host->OpenPanelShopBorAvatar();
  });
}

void LooksPage::CreateItemBorderAvatar() {
  ScollBoderAvatar.clear();
  // A copy, so that sorting leaves the account's own order alone.
  std::vector<int> owned = myInfo().MY_BORDERS_AVATAR;
  std::ranges::sort(owned);
  for (const int border : owned) {
    // With 10 sprites, ids 0 to 9 get a row. std::cmp_greater_equal compares by value, so -1 would
    // count as below the size and needs its own check.
    if (border < 0 || std::cmp_greater_equal(border, dataHelper().dictSpriteBoderAvt.size())) continue;
    const QString id = QString::number(border);
    ScollBoderAvatar.add([this, id](const Node& row) {
      attachTo<ItemBoderAvatarInfoView>(row, id, DataHelper::GetBoderAvatar(id), method(&LooksPage::pickBorder));
    });
  }
}

void LooksPage::pickBorder(const QString& id) {
  Id_NewBorder = id.toInt();
  preview.border.setSprite(DataHelper::GetBoderAvatar(id));
}

void LooksPage::BtnUpdateBorderAvatarOnClick() {
  API::Instance().RequestUpdateUserBorderAvatar(Id_NewBorder,
                                                storeReply(storeBorder, {this, &LooksPage::onBorderReply}));
  SFS::Instance().SendZoneRefreshData();
}

void LooksPage::onBorderReply(const WebReply&, bool stored) {
  if (stored) onBorderChosen(myInfo().sprBorAvatar);
}

}  // namespace veska
