/*
 * Fetches a URL without a form or headers and turns the reply into a sprite or a text. Failures
 * are logged and reach the callback as an empty value.
 */
#include "core/web/Downloads.h"

#include "core/web/API.h"
#include "engine/Log.h"
#include "engine/platform/Platform.h"

namespace veska {

void downloadPicture(const QString& url, onCallBackSprite done) {
  const auto decode = [url, done](const HttpReply& reply) {
    if (!done) return;
    // An error page's body is never decoded, so it ends as the same empty sprite as a broken
    // picture.
    const Sprite picture = reply.ok() ? Sprite::decode(reply.body) : Sprite();
    if (!picture) logLine("No picture at " + url);
    done(picture);
  };
  platform().http->send({url}, {&API::Instance(), decode});
}

void downloadText(const QString& url, onCallBackString done) {
  const auto decode = [url, done](const HttpReply& reply) {
    if (!reply.ok()) logLine("No text at " + url);
    done(reply.ok() ? reply.text() : QString());
  };
  platform().http->send({url}, {&API::Instance(), decode});
}

}  // namespace veska
