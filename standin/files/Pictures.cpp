/*
 * Registers the picture addresses and paints each reply on request, choosing emoji and colours
 * from the looks catalogue by the number in the file name.
 */
#include "standin/files/Pictures.h"

#include "standin/frame/Painter.h"

namespace veska::standin {
namespace {

constexpr auto kNotice = "files/news/notice.png";

// The entry that a file such as "3.png" or "avatar_3.png" stands for.
const Json* lookOf(const WebCall& call, const char* list) {
  const Json& looks = catalogue("frame/looks.json").at(list);
  // Takes what follows the last underscore, so "avatar_3" and "3" both give 3. A name without a
  // number becomes -1, which the range check below turns into null.
  const int index = parseInt(call.fileStem().section('_', -1)).value_or(-1);
  return index >= 0 && index < std::ssize(looks) ? &looks.at(index) : nullptr;
}

QColor colorOf(const Json& look) { return QColor(look.at("color").get<QString>()); }

void serveDisc(WebCall& call, const char* list) {
  // For an unknown number this function sends no reply of its own.
  if (const Json* look = lookOf(call, list)) call.replyPicture(paintDisc(look->at("emoji"), colorOf(*look)));
}

void serveBorder(WebCall& call) {
  if (const Json* look = lookOf(call, "borders")) call.replyPicture(paintRing(colorOf(*look), look->at("jewels")));
}

void serveNotice(WebCall& call) {
  call.replyPicture(paintPoster("🧧", "Chào mừng đến với Veska", "Đăng nhập mỗi ngày để nhận quà", QColor("#b8323c")));
}

}  // namespace

Pictures::Pictures(StandIn& server) : Feature(server) {
  web.files("/files/avatar/", {this, [](WebCall& call) { serveDisc(call, "avatars"); }});
  web.files("/files/clan/", {this, [](WebCall& call) { serveDisc(call, "clans"); }});
  // Each edition has a border folder of its own; they all hold the same pictures.
  web.files("/files/avatar_border/", {this, serveBorder});
  web.files("/files/thanbai/", {this, [](WebCall& call) { call.replyPicture(paintDisc("👑", QColor("#8a3fd1"))); }});
  web.page(QString("/") + kNotice, {this, serveNotice});
  // Replies with the path as text, without the leading slash under which the picture itself is
  // registered.
  web.api("/event/noticeimage", {this, [](WebCall& call) { call.replyText(kNotice); }});

  server.clientSettings["web.default_avatar"] = web.address("/files/avatar/avatar_0.png");
}

}  // namespace veska::standin
