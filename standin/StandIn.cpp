#include "standin/StandIn.h"

#include <QTcpServer>

#include "engine/Log.h"
#include "standin/Features.h"

namespace veska::standin {
namespace {

// A port that was not asked for is the last start's while that is free, so that the clients that knew the
// stand-in find it again after a restart, as they would a real server.
quint16 portFor(World& world, const char* name, quint16 asked) {
  const Json& service = world.section("service");
  if (asked != 0 || !service.contains(name)) return asked;
  const auto last = service[name].get<quint16>();
  QTcpServer probe;
  return probe.listen(QHostAddress::LocalHost, last) ? last : 0;
}

}  // namespace

StandIn::StandIn(const Options& options)
    : chance(options.seed),
      world(options.worldFile, options.seed),
      web(world, controls, portFor(world, "webPort", options.webPort)),
      zone(world, controls),
      sockets(*this, portFor(world, "gamePort", options.gamePort)) {
  if (options.startsAt.isValid()) clock.setDateTime(options.startsAt);
  Json& service = world.section("service");
  service["webPort"] = web.listeningPort();
  service["gamePort"] = sockets.port();
  clientSettings = {{"web.address", web.address()},
                    {"web.client_key", web.clientKey},
                    {"store.sandbox", "true"},
                    {"video.sandbox", "true"}};
  addFeatures(*this);
}

StandIn::~StandIn() {
  // Players leave their games first, so that what they owe is settled before the last save.
  sockets.cutAll();
  if (!world.save()) logLine("The world could not be saved at the stop: its file keeps the world last saved.");
}

QString StandIn::clientConfiguration() const {
  QString text = "# Written by veska-standin each time it starts.\n";
  QString section;
  for (const auto& [name, value] : clientSettings) {
    if (!name.startsWith(section + '.')) {
      section = name.section('.', 0, 0);
      text += "\n[" + section + "]\n";
    }
    text += name.section('.', 1) + " = " + value + '\n';
  }
  return text;
}

}  // namespace veska::standin
