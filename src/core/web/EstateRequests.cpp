// Estate items, skins, gifts and marriage.
#include "core/state/MyInfo.h"
#include "core/web/API.h"

namespace veska {

// The catalogue is the same request for whoever asks: no field names a player, though the token
// still goes along.
void API::RequestLayDuLieuVatPham(onCallBackString done) { BaseCallService("/userassetsv2/getasset", {}, done); }

// One's own items are fetched as another player's would be, with the signed-in player's ID, so
// both replies come from one path.
void API::RequestVatPham_SoHuu(onCallBackString done) { RequestVatPham_SoHuu_Enemy(myInfo().ID, done); }

void API::RequestVatPham_SoHuu_Enemy(const QString& userId, onCallBackString done) {
  BaseCallService("/userassetsv2/getUserAsset", {{"user_id", userId}}, done);
}

// Here "asset_id" is the catalogue's ID, as nothing is owned yet; upgrading and repairing send the
// owned item's ID under the same name.
void API::RequestMuaVatPham(const QString& catalogueId, const QString& currency, onCallBackString done) {
  BaseCallService("/userassetsv2/buyAsset", {{"asset_id", catalogueId}, {"material", currency}}, done);
}

// Takes the ID of the owned item, not that of its catalogue entry. Both are strings, so a mix-up
// compiles.
void API::RequesNangCapVatPham(const QString& ownedId, onCallBackString done) {
  BaseCallService("/userassetsv2/upgrade", {{"asset_id", ownedId}}, done);
}

void API::RequesSuaChuaVatPham(const QString& ownedId, onCallBackString done) {
  BaseCallService("/userassetsv2/fix", {{"asset_id", ownedId}}, done);
}

// The one estate request that sends both IDs: "asset_id" is the owned item and "id_Tong" its
// catalogue entry. The slot is a number and is written in decimal, while the level goes as the
// text it came in.
void API::RequestDatVatPhamTrenMad(const QString& ownedId, int slot, const QString& catalogueId, const QString& level,
                                   onCallBackString done) {
  BaseCallService("/userassetsv2/placeAsset",
                  {{"asset_id", ownedId}, {"location", slot}, {"id_Tong", catalogueId}, {"level", level}}, done);
}

void API::RequestLayDuLieu_Skin(onCallBackString done) { BaseCallService("/skin/init", {}, done); }

void API::RequestLayDuLieu_GiftItems(onCallBackString done) { BaseCallService("/skin/gifts", {}, done); }

// Uses another path than Request_SkinEnemy, so passing one's own ID there is not the same request.
void API::Request_Skin_SoHuu(onCallBackString done) {
  BaseCallService("/skin/skins", {{"user_id", myInfo().ID}}, done);
}

void API::Request_GiftItem_SoHuu(onCallBackString done) {
  BaseCallService("/skin/userGiftItems", {{"user_id", myInfo().ID}}, done);
}

// The field is "userId" here but "user_id" in Request_Skin_SoHuu; the spelling belongs to the path
// and must not be evened out.
void API::Request_SkinEnemy(const QString& userId, onCallBackString done) {
  BaseCallService("/skin/userskin", {{"userId", userId}}, done);
}

// The currency goes under "currency", where RequestMuaVatPham sends it as "material".
void API::RequestMuaSkin(const QString& skinId, const QString& currency, onCallBackString done) {
  BaseCallService("/skin/buy", {{"skinId", skinId}, {"currency", currency}}, done);
}

void API::RequestActiveSkin(const QString& skinId, onCallBackString done) {
  BaseCallService("/skin/activeSkin", {{"skinId", skinId}}, done);
}

// The receiver is named by "receiverId" for a skin but by "userId" for a gift in
// Request_Tang_Gift.
void API::Request_Tang_Skin(const QString& skinId, const QString& receiverId, onCallBackString done) {
  BaseCallService("/skin/transfer", {{"skinId", skinId}, {"receiverId", receiverId}}, done);
}

void API::Request_Tang_Gift(const QString& giftId, const QString& receiverId, onCallBackString done) {
  BaseCallService("/skin/giveGift", {{"giftId", giftId}, {"userId", receiverId}}, done);
}

// Unlike skins and estate items, a gift is bought without naming a currency.
void API::RequestMua_Gift(const QString& giftId, onCallBackString done) {
  BaseCallService("/skin/buyGift", {{"giftId", giftId}}, done);
}

// Despite "getmymarried" in the path, the player asked about is the one in "user_id", which may be
// someone else.
void API::RequestGet_TinhTrangHonNhan(const QString& userId, onCallBackString done) {
  BaseCallService("/married/getmymarried", {{"user_id", userId}}, done);
}

void API::RequestGet_DanhSachNhan(onCallBackString done) { BaseCallService("/married/ring", {}, done); }

void API::RequestGet_DanhSach_BanBe(onCallBackString done) { BaseCallService("/married/getfriend", {}, done); }

void API::RequestGet_CauHon(const QString& targetId, const QString& ringId, const QString& message,
                            onCallBackString done) {
  BaseCallService("/married/married", {{"target", targetId}, {"ring_id", ringId}, {"message", message}}, done);
}

void API::RequestGet_DanhSach_ThuCauHon(onCallBackString done) {
  BaseCallService("/married/getmarriedinvitation", {}, done);
}

// The invitation's ID picks the proposal to answer, not the proposer's user ID. The reply code is
// passed on unchanged.
void API::RequestGet_TraLoi_CauHon(const QString& invitationId, int reply, onCallBackString done) {
  BaseCallService("/married/responsemarried", {{"invitation_id", invitationId}, {"reply", reply}}, done);
}

void API::RequestGet_ThayDoi_GioiTinh(int gender, onCallBackString done) {
  BaseCallService("/married/updategender", {{"gender", gender}}, done);
}

void API::RequestGet_GuiLyHon(onCallBackString done) { BaseCallService("/married/divorce", {}, done); }

}  // namespace veska
