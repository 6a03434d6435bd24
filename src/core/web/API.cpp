/*
 * Posts forms to the web service with the client key and, unless told otherwise, the session
 * token, and hands back the reply's text. The three call methods differ in base address and token
 * and meet in APIThread, which on a reply logs, calls back and then gives up a loading overlay
 * left waiting, in that order. Border pictures come through downloadPicture into DataHelper's
 * caches instead.
 */
#include "core/web/API.h"

#include <algorithm>
#include <array>

#include "core/state/DataHelper.h"
#include "core/state/GameHelper.h"
#include "core/state/MyInfo.h"
#include "core/ui/LoadingManager.h"
#include "core/web/Downloads.h"
#include "engine/Log.h"
#include "engine/Widgets.h"
#include "engine/platform/Platform.h"

namespace veska {
namespace {

// These replies can carry a session token, a password, a phone card's PIN or the safe box's e-mail.
constexpr std::array kUnloggedPaths = {"/users/login", "/users/quicklogin",     "/users/create",       "/users/update",
                                       "/users/inbox", "/users/paymenthistory", "/event/exchangecard", "/userbank/"};

// These carry a video's claim key or a delivery address.
constexpr std::array kUnloggedMoneyPaths = {
    "/users/requestads", "/users/requestglobalads", "/event/requestadshammer", "/event/requestadsfreewheel",
    "/event/shopitems",  "/event/buyshopitem",      "/event/orderhistory"};

// Matches anywhere in the URL, so "/userbank/" covers each safe box request, while
// "/game/vippoint" matches nothing and is logged. A new path whose reply holds a secret must join
// a list above.
bool mayLogReplyOf(const QString& url) {
  const auto matches = [&](const char* path) { return url.contains(path); };
  return std::ranges::none_of(kUnloggedPaths, matches) && std::ranges::none_of(kUnloggedMoneyPaths, matches);
}

}  // namespace

API& API::Instance() { return perRun<API>(); }

QString API::DOMAIN() { return settings().webAddress; }

QString API::GetAvatarBorderUrl(const QString& avatarId) {
  const QString edition = GameHelper::getBundleIDByGameKind(gameHelper().gameKind);
  // Drops the last part of the bundle ID: "a.b.c" gives "a.b". Without a dot lastIndexOf is -1,
  // for which left() would return the whole text; the maximum makes the folder empty.
  const QString folder = edition.left(std::max<qsizetype>(edition.lastIndexOf('.'), 0));
  return DOMAIN() + "/files/avatar_border/" + "/" + folder + "/" + avatarId + ".png";
}

void API::Load_Spr(const QString& url, const Picture& picture, onCallBack done) { picture.load(url, done); }

void API::Load_Skin(const QString& path, const Picture& picture) {
  // skinUrl puts nothing between "/files" and the path, so the path must bring its own slash. An
  // empty path sends no request.
  if (path.startsWith('/')) Load_Spr(skinUrl(path), picture);
}

void API::LoadBoderAvatar(const QString& avatarId) {
  downloadPicture(GetAvatarBorderUrl(avatarId), {this, [avatarId](const Sprite& sprite) {
                                                   DataHelper::AddBoderAvatar(avatarId, sprite);
                                                   DataHelper::AddBoderAvatar_Shop(avatarId, sprite);
                                                 }});
}

void API::BaseCallService(const QString& path, const Form& form, onCallBackString done) {
  APIThread(domainAPI() + path, form, Token::Sent, done);
}

void API::BaseCallService_TinTuc(const QString& path, const Form& form, onCallBackString done) {
  APIThread(DOMAIN() + path, form, Token::Sent, done);
}

void API::callWithoutToken(const QString& path, const Form& form, onCallBackString done) {
  APIThread(domainAPI() + path, form, Token::Omitted, done);
}

void API::APIThread(const QString& url, const Form& form, Token token, onCallBackString done) {
  HttpRequest request{
      .url = url,
      .body = form.encode(),
      .headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"apikey", settings().clientKey}}};
  // Read as the request is built, so a token renewed later does not reach requests already sent.
  if (token == Token::Sent) request.headers["token"] = myInfo().TOKEN;

  const auto deliver = [url, done](const HttpReply& reply) {
    const QString text = reply.text();
    if (!reply.error.isEmpty()) logLine("No reply from " + url + ": " + reply.error);
    if (mayLogReplyOf(url)) logLine("Rsp API - " + url + "\n" + text);
    // Taken before the callback, which may close the overlay or open another. With status 0, 5
    // before and 5 after gives up; 5 then 6 leaves the new one alone.
    const std::optional<int> waiting = LoadingManager::showing();
    done(text);
    // A screen that leaves the overlay as it was over a failed request would keep the player waiting for nothing.
    if (reply.status == 0 && waiting && LoadingManager::showing() == waiting) LoadingManager::instance().giveUp();
  };
  // Only the address is logged, since the form can hold a password or a card's PIN.
  logLine("___ URL: " + url);
  platform().http->send(std::move(request), {this, deliver});
}

}  // namespace veska
