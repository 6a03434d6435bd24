/*
 * Downloads the server's configuration, parses it into an ordered map and stores that before
 * calling back, so the callback already reads the new values.
 */
#include "core/web/GameConfigScript.h"

#include "core/state/GameHelper.h"
#include "core/web/API.h"
#include "engine/platform/Platform.h"

namespace veska {

OrderedMap<QString, QString> parseGameConfigScript(const QString& script) {
  OrderedMap<QString, QString> config;
  for (const QString& line : split(script, '\n')) {
    // Takes the first two columns only: "a<TAB>b<TAB>c" stores "b" under "a". A tab with nothing
    // after it stores an empty value.
    if (line.contains('\t')) config[line.section('\t', 0, 0)] = line.section('\t', 1, 1);
  }
  return config;
}

void fetchGameConfig(Callback<> done) {
  const auto store = [done](const HttpReply& reply) {
    if (!reply.ok()) return;
    gameHelper().dicConfig = parseGameConfigScript(reply.text());
    done();
  };
  platform().http->send({.url = API::DOMAIN() + "/KavelumConfig.php"}, {&API::Instance(), store});
}

}  // namespace veska
