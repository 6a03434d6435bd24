/*
 * Shows the player's balances and looks, and lets them try on an avatar, border or skin. A tap on
 * a cell changes the preview and notes the choice; saveChoices sends it when the estate is left.
 * Avatar and border reach myInfo through takeAvatar and takeBorder once an answer has come, while
 * a skin is written there at the tap. CapNhatLEFT is the part of InitLEFT that can be repeated
 * after a purchase without a new request.
 */
#include "estate/home/EstateSidePanel.h"

#include "core/net/SFS.h"
#include "core/state/ForThisAccount.h"
#include "core/state/MyInfo.h"
#include "core/text/Utilities.h"
#include "core/web/API.h"
#include "estate/EstateData.h"

namespace veska {
namespace {

constexpr auto kSkinUnknown = "-1";
constexpr int kBorderNotOwned = -1;

void takeAvatar(const QString& text) {
  const JSONNode avatar = JSONNode::Parse(text)["avatar"];
  // An answer without an avatar leaves the old one in place.
  if (avatar.isNull() || avatar.text().isEmpty()) return;
  myInfo().AvatarName = avatar.text();
  redrawHeader();
}

void takeBorder(const QString& text) {
  const WebReply reply(text);
  const auto border = reply["avatar_border"].toInt();
  if (!border || reply.status() == kBorderNotOwned) return;
  MyInfo& me = myInfo();
  // Number, name and picture describe the same border and change together.
  me.MY_BOR_AVATAR = *border;
  me.BorderAvatarName = QString::number(*border);
  me.sprBorAvatar = DataHelper::GetBoderAvatar(me.BorderAvatarName);
  redrawHeader();
}

}  // namespace

EstateSidePanel::EstateSidePanel(Node root) : Component(root) {
  onClick("chooseAvatar", [this] { InitAvatar(); });
  onClick("chooseBorder", [this] { OpenScollBorAvatar(); });
  onClick("chooseSkin", [this] { OpenScoll_Skin(); });
  onClick("closeList", [this] { openList({}); });
}

void EstateSidePanel::InitLEFT() {
  MyInfo& me = myInfo();
  // The skin on record is worn below at once; the answer to this request may correct it.
  API::Instance().Request_Skin_SoHuu({this, &EstateSidePanel::RspLayDuLieu_Skin_SoHuu});
  Label(part("name")).setText(me.NAME);
  Label(part("vip")).setText(me.GetVipName());
  Label(part("shields")).setNumber(me.KHIEN_PIRATE);
  Avatar.showMe();
  figure.wear(me.MY_ID_SKIN, me.ID_GioiTinh);
  CapNhatLEFT();
}

void EstateSidePanel::CapNhatLEFT() {
  using Utilities::GetStringMoneyByLong;
  Label(part("chips")).setText(GetStringMoneyByLong(myInfo().CHIP()));
  Label(part("gems")).setText(GetStringMoneyByLong(myInfo().GEM));
  Label(part("points")).setNumber(dataHelper().MY_DiemTaiSan);
  Label(part("revenue")).setText(GetStringMoneyByLong(myInfo().DOANHTHU));
}

void EstateSidePanel::RspLayDuLieu_Skin_SoHuu(const QString& text) {
  if (readOwnSkins(text)) figure.wear(JSONNode::Parse(text)["activeSkin"].text(), myInfo().ID_GioiTinh);
}

void EstateSidePanel::saveChoices() {
  openList({});
  API& web = API::Instance();
  const MyInfo& me = myInfo();
  // Sent at each leaving, changed or not, since the tap already wrote the skin to myInfo and left
  // nothing to compare it with.
  if (me.MY_ID_SKIN != kSkinUnknown) web.RequestActiveSkin(me.MY_ID_SKIN, {});
  // The name is empty until a cell is tapped, and choosing the current avatar again sends nothing.
  if (!nameAvtCurrent.isEmpty() && nameAvtCurrent != me.AvatarName) {
    web.RequestUpdateUserAvatar(nameAvtCurrent, forThisAccount(takeAvatar));
    SFS::Instance().SendZoneRefreshData();
  }
  if (!nameBoAvtCurrent.isEmpty() && nameBoAvtCurrent != me.BorderAvatarName) {
    web.RequestUpdateUserBorderAvatar(nameBoAvtCurrent.toInt(), forThisAccount(takeBorder));
    SFS::Instance().SendZoneRefreshData();
  }
}

void EstateSidePanel::openList(const Node& chosen) {
  // All three are emptied, even the chosen one, which its opener fills next. An empty node matches
  // none of them and so closes them all.
  for (const List& list : {avatars, borders, skins}) {
    list.clear();
    list.show(list == chosen);
  }
}

void EstateSidePanel::InitAvatar() {
  openList(avatars);
  for (const QString& name : dataHelper().avatarDefaultList) {
    avatars.add([this, name](const Node& row) {
      // The default picture stands in until GetAvatar supplies the real one.
      const auto& cell = attachTo<ItemBoderAvatarInfoView>(row, name, DataHelper::defaultAvatar(),
                                                           method(&EstateSidePanel::ItemAvatarInfoOnClick));
      DataHelper::GetAvatar(name, cell.picture);
    });
  }
}

void EstateSidePanel::OpenScollBorAvatar() {
  openList(borders);
  // A copy, so sorting leaves the order in myInfo alone.
  std::vector<int> owned = myInfo().MY_BORDERS_AVATAR;
  std::ranges::sort(owned);
  for (const int border : owned) {
    const QString id = QString::number(border);
    if (const Sprite* picture = dataHelper().dictSpriteBoderAvt.find(id))
      borders.add([this, id, picture = *picture](const Node& row) {
        attachTo<ItemBoderAvatarInfoView>(row, id, picture, method(&EstateSidePanel::ItemBorAvatarInfoOnClick));
      });
  }
}

void EstateSidePanel::OpenScoll_Skin() {
  openList(skins);
  const auto addCell = [this](const QString& id) {
    skins.add(
        [this, id](const Node& row) { attachTo<Item_Skin>(row, id, method(&EstateSidePanel::Item_SkinOnClick)); });
  };
  for (const auto& [id, skin] : dataHelper().DuLieu_SkinSoHuu) addCell(id);
  // The empty id adds the default figure as the last cell.
  addCell({});
}

void EstateSidePanel::ItemAvatarInfoOnClick(const QString& name) {
  nameAvtCurrent = name;
  DataHelper::UpdateAvatarThread(DataHelper::avatarUrl(name), Avatar.portrait);
}

void EstateSidePanel::ItemBorAvatarInfoOnClick(const QString& id) {
  nameBoAvtCurrent = id;
  Avatar.border.setSprite(DataHelper::GetBoderAvatar(id));
}

void EstateSidePanel::Item_SkinOnClick(const QString& id) {
  // Set before the refill, because Item_Skin compares its id with this to decide whether it is
  // marked.
  myInfo().MY_ID_SKIN = id;
  figure.wear(id, myInfo().ID_GioiTinh);
  skins.refill();  // each cell marks the skin in use
}

}  // namespace veska
