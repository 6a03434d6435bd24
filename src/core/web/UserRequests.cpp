// Accounts, profiles, start-up and rankings.
#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "core/web/API.h"
#include "engine/platform/Platform.h"

namespace veska {

// For Facebook the form keeps package_name alone; the other login types add the name and password
// to it before the one shared call.
void API::RequestSignIn(const QString& name, const QString& password, LoginType loginType, onCallBackString done) {
  Form form{{"package_name", settings().applicationId}};
  if (loginType != LoginType::Facebook) form.add("username", name).add("pwd", password);
  callWithoutToken("/users/login", form, done);
}

void API::RequestSignUp(const QString& name, const QString& password, onCallBackString done) {
  // The device id is read from platform() here, while RequestSignUpQuick sends whichever id its
  // caller passes in.
  callWithoutToken("/users/create", {{"username", name}, {"pwd", password}, {"device_id", platform().deviceId()}},
                   done);
}

void API::RequestSignUpQuick(const QString& deviceId, onCallBackString done) {
  // The application id travels as "pkg" here but as "package_name" in RequestSignIn, so the key
  // has to be matched to the path when a form is copied.
  callWithoutToken("/users/quicklogin", {{"pkg", settings().applicationId}, {"device_id", deviceId}}, done);
}

void API::RequestInit(Gate gate, onCallBackString done) {
  // The gate is sent as the text that gateName() gives for it, not as the enum's number.
  callWithoutToken("/game/initv2", {{"pkg", settings().applicationId}, {"gate", gateName(gate)}}, done);
}

void API::RequestFogetPassword(const QString& email, onCallBackString done) {
  BaseCallService("/game/forgotpass", {{"email", email}}, done);
}

void API::RequestCheckMaintenance(onCallBackString done) {
  BaseCallService("/game/check", {{"pkg", settings().applicationId}}, done);
}

void API::RequestNoticeSystemError(const QString& typedName, onCallBackString done) {
  // bugState is read when the request is made, so it has to be set before this call.
  callWithoutToken("/game/noticeSystemError", {{"uN", typedName}, {"BugState", gameHelper().bugState}}, done);
}

void API::RequestUpdateUserInfo(const QString& cmnd, const QString& phone, const QString& email, const QString& avatar,
                                onCallBackString done) {
  // All four fields go out on every call, so a caller that changes one must pass the current
  // values of the other three.
  BaseCallService("/users/update", {{"cmnd", cmnd}, {"phone", phone}, {"email", email}, {"avatar", avatar}}, done);
}

void API::RequestUpdateUserAvatar(const QString& avatar, onCallBackString done) {
  // Changes the avatar alone by filling the other fields from myInfo(). Whatever is held there at
  // this moment is sent, so stale values would go out with the new avatar.
  RequestUpdateUserInfo(myInfo().CMND, myInfo().PHONE, myInfo().EMAIL, avatar, done);
}

void API::RequestUpdatePassword(const QString& oldPassword, const QString& newPassword, onCallBackString done) {
  // Shares its path with RequestUpdateUserInfo; only the form's keys tell a password change from a
  // profile change.
  BaseCallService("/users/update", {{"old_pwd", oldPassword}, {"pwd", newPassword}}, done);
}

void API::RequestGetChangeNameInfo(onCallBackString done) { BaseCallService("/userinfo/initchangeusername", {}, done); }

void API::RequestChangeName(const QString& newName, onCallBackString done) {
  BaseCallService("/userinfo/changeUsername", {{"username", newName}}, done);
}

void API::RequestRefId(const QString& friendRefId, onCallBackString done) {
  BaseCallService("/users/ref", {{"refid", friendRefId}}, done);
}

void API::RequestInbox(onCallBackString done) { BaseCallService("/users/inbox", {}, done); }

void API::RequestDeleteInbox(const QString& id, onCallBackString done) {
  BaseCallService("/users/removeinbox", {{"remove_id", id}}, done);
}

void API::RequestGetDataBoderAvatar(onCallBackString done) { BaseCallService("/users/getavatarborder", {}, done); }

// Unlike RequestGetDataBoderAvatar, this goes through callWithoutToken and to a path under /game.
void API::GetAvatarBorder(onCallBackString done) { callWithoutToken("/game/getavatarborder", {}, done); }

void API::RequestUpdateUserBorderAvatar(int borderId, onCallBackString done) {
  BaseCallService("/users/chooseavatarborder", {{"avatar_border", borderId}}, done);
}

void API::RequestBuyAvatarBorder(int borderId, onCallBackString done) {
  // Sends the same field as RequestUpdateUserBorderAvatar, so the path alone decides between
  // buying a border and choosing one.
  BaseCallService("/users/buyavatarborder", {{"avatar_border", borderId}}, done);
}

void API::RequestGet_Info_ByUserId(const QString& userId, onCallBackString done) {
  BaseCallService("/userinfo/getinfo", {{"user_id", userId}}, done);
}

void API::RequestLayIdBangHoi(const QString& userId, onCallBackString done) {
  BaseCallService("/users/getusercclan", {{"user_id", userId}}, done);
}

void API::RequestGetData_userAvoidItem(onCallBackString done) { BaseCallService("/userinfo/userAvoidItem", {}, done); }

void API::RequestTopChip(onCallBackString done) { BaseCallService("/top/chip", {}, done); }

void API::RequestTopGem(onCallBackString done) { BaseCallService("/top/gem", {}, done); }

void API::RequestTopVip(onCallBackString done) { BaseCallService("/top/vip", {}, done); }

void API::RequestTopTaiSan(onCallBackString done) { BaseCallService("/top/asset", {}, done); }

void API::RequestTopNapTien(const QString& mode, onCallBackString done) {
  // The one ranking here with a form field: mode is passed on unchecked, just as the caller gave
  // it.
  BaseCallService("/top/payment", {{"mode", mode}}, done);
}

void API::RequestTopWinEvent(onCallBackString done) { BaseCallService("/event/topweek", {}, done); }

void API::RequestAchivementUser(int gameId, onCallBackString done) {
  // The game is part of the path, not of the form: gameId 7 asks for "/top/achievement/7".
  BaseCallService("/top/achievement/" + QString::number(gameId), {}, done);
}

// The same request under a second name, so a change to RequestAchivementUser changes this one too.
void API::RequestTopWin(int gameId, onCallBackString done) { RequestAchivementUser(gameId, done); }

}  // namespace veska
