#include "standin/StandIn.h"

#include "engine/Log.h"
#include "standin/Features.h"

namespace veska::standin {

StandIn::StandIn(const Options& options)
    : chance(options.seed),
      world(options.worldFile, options.seed),
      web(world, controls, options.webPort),
      zone(world, controls),
      sockets(*this, options.gamePort) {
  clientSettings = {{"web.address", web.address()},
                    {"web.client_key", web.clientKey},
                    {"store.sandbox", "true"},
                    {"video.sandbox", "true"}};
  addFeatures(*this);
}

StandIn::~StandIn() {
  // Players leave their games first, so that what they owe is settled before the last save.
  sockets.cutAll();
  if (!world.save()) logLine("The world could not be saved.");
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
