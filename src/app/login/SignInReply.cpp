#include "app/login/SignInReply.h"

#include "core/state/DataHelper.h"
#include "core/state/ForThisAccount.h"
#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "core/ui/HostScreen.h"
#include "core/web/API.h"

namespace veska {
namespace {

// A session token is a text. A number in its place, or anything else, is no token that the service gave out.
bool isToken(const JSONNode& value) { return value.toJson().startsWith('"') && !value.text().isEmpty(); }

bool isComplete(const JSONNode& reply) {
  const JSONNode items = reply["items"];
  const auto hasInt = [](const JSONNode& value) { return value.toInt().has_value(); };
  const auto hasLong = [](const JSONNode& value) { return value.toLong().has_value(); };
  return !reply["id"].text().isEmpty() && isToken(reply["token"]["key"]) &&
         std::ranges::all_of(std::array{reply["current_vip"], reply["vip_avatar_boder"], reply["unread_inbox"],
                                        items["vippoint"], items["xam"], items["bar_point"]},
                             hasInt) &&
         std::ranges::all_of(std::array{items["chip"], items["gem"], items["gold"], items["vip_collect"]}, hasLong);
}

void takeBalances(const JSONNode& items) {
  MyInfo& me = myInfo();
  me.setCHIP(items["chip"].asLong());
  me.GEM = items["gem"].asLong();
  me.GOLD = items["gold"].asLong();
  me.VIPPOINT = items["vippoint"].asInt();
  me.MY_VIP_COLLECT = items["vip_collect"].asLong();
  me.XAM_BOI_TOAN = items["xam"].asInt();
  me.BAR_POINT = items["bar_point"].asInt();
}

void takeIdentity(const JSONNode& reply) {
  MyInfo& me = myInfo();
  me.ID = reply["id"].text();
  me.TOKEN = reply["token"]["key"].text();
  me.NAME = reply["username"].text();
  me.AvatarName = reply["avatar"].text();
  me.sprAvatar = {};
  me.MY_BOR_AVATAR = reply["vip_avatar_boder"].asInt();
  me.BorderAvatarName = reply["vip_avatar_boder"].text();
  me.FULLNAME = reply["info"]["fullname"].text();
  me.PHONE = reply["info"]["phone"].text();
  me.EMAIL = reply["info"]["email"].text();
  me.CMND = reply["info"]["cmnd"].text();
  me.REF_ID = reply["ref_id"].text();
  me.MY_REF_ID = reply["myref_id"].text();
}

void RspDataBoderAvatar(const QString& text) {
  const JSONNode reply = JSONNode::Parse(text);
  myInfo().MY_BORDERS_AVATAR.clear();
  // An entry that is no number names no border; read as 0 it would give the player border 0.
  for (const JSONNode id : reply["user_avatar_border"]) {
    if (const std::optional<int> border = id.toInt()) myInfo().MY_BORDERS_AVATAR.push_back(*border);
  }

  auto& catalogue = dataHelper().DicDataBoderAvatar;
  catalogue.clear();
  for (const JSONNode border : reply["vip_avatar_border"]) {
    const QString chip = border["chip"].text();
    catalogue[border["id"].text()] = {.id = border["id"].text(),
                                      .vip_require = border["vip_require"].text(),
                                      .chip = chip,
                                      .gem = chip.isEmpty() ? border["gem"].text() : QString()};
  }
  for (int id = 0; id < catalogue.size(); ++id) API::Instance().LoadBoderAvatar(QString::number(id));
}

// A player without skins gets the bare text "false".
void RspLayDuLieu_Skin_SoHuu(const QString& text) {
  const JSONNode reply = JSONNode::Parse(text);
  auto& owned = dataHelper().DuLieu_SkinSoHuu;
  owned.clear();
  for (const JSONNode id : reply["skins"]) owned[id.id()] = {.Id = id.id()};
  myInfo().MY_ID_SKIN = reply.isObject() ? reply["activeSkin"].text() : "-1";
  myInfo().FV_POINT = reply.isObject() ? reply["point"].text() : "0";
  if (HostScreen* screen = HostScreen::home()) screen->UpdateInfoUser();
}

void RspLayDuLieu_GiftItem_SoHuu(const QString& text) {
  auto& owned = dataHelper().DuLieu_GiftItems_SoHuu;
  owned.clear();
  for (const JSONNode gift : JSONNode::Parse(text)) {
    const QString id = gift["giftId"].text();
    if (!id.isEmpty()) owned[id] = {.id = id, .soluong = gift["qty"].asInt()};
  }
}

}  // namespace

bool takeSignInReply(const JSONNode& reply) {
  if (!isComplete(reply)) return false;
  takeIdentity(reply);
  takeBalances(reply["items"]);

  MyInfo& me = myInfo();
  me.MY_ID_VIP = reply["current_vip"].asInt();
  me.GetVipName();
  me.FIRST_PAYMENT = reply["first_payment"].toInt().value_or(me.FIRST_PAYMENT);
  me.UNREAD_INBOX = reply["unread_inbox"].asInt();

  GameHelper& game = gameHelper();
  const JSONNode bonus = reply["bonus"];
  game.IsHaveBonusDaily = bonus["daily_vip"]["chip"].toLong().value_or(game.IsHaveBonusDaily);
  game.IsHaveBonusDaily_item = bonus["revenue_assets_daily"]["chip"].toLong().value_or(game.IsHaveBonusDaily_item);
  if (reply["payment_status"].asInt() == 0) game.EnablePayment = false;
  return true;
}

void requestBelongings() {
  API& web = API::Instance();
  web.RequestGetDataBoderAvatar(forThisAccount(RspDataBoderAvatar));
  web.Request_Skin_SoHuu(forThisAccount(RspLayDuLieu_Skin_SoHuu));
  web.Request_GiftItem_SoHuu(forThisAccount(RspLayDuLieu_GiftItem_SoHuu));
}

}  // namespace veska
