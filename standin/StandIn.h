// The local web service and game server. It runs on the thread that makes it, as a program or inside a test.
#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "standin/frame/Chance.h"
#include "standin/frame/Controls.h"
#include "standin/frame/GameServer.h"
#include "standin/frame/Scheduler.h"
#include "standin/frame/WebService.h"
#include "standin/frame/World.h"
#include "standin/frame/Zone.h"

namespace veska::standin {

struct Options {
  unsigned seed = 1;
  QString worldFile;    // empty: nothing is saved
  quint16 webPort = 0;  // 0: any free port
  quint16 gamePort = 0;
  QDateTime startsAt;  // where the calendar begins; invalid: now
};

class StandIn {
 public:
  // Listens at once. Throws when a port is taken.
  explicit StandIn(const Options& options = {});
  ~StandIn();

  // Time passes only here. The sockets are served by Qt's event loop.
  void advance(Seconds seconds) { clock.advance(seconds); }
  Timer after(Seconds delay, Callback<> action) { return clock.after(delay, std::move(action)); }

  // The one feature of this class, made when first asked for.
  template <class Kind>
  Kind& feature() {
    if (!features.contains(typeid(Kind))) features[typeid(Kind)] = std::make_shared<Kind>(*this);
    return *static_cast<Kind*>(features.at(typeid(Kind)).get());
  }

  // The text of a configuration file that points a client here.
  QString clientConfiguration() const;
  // Further lines of it, by "section.key".
  std::map<QString, QString> clientSettings;

  Scheduler clock;
  Chance chance;
  Controls controls;
  World world;
  WebService web;
  Zone zone;
  GameServer sockets;

 private:
  std::map<std::type_index, std::shared_ptr<void>> features;
};

// The base of a feature: its constructor registers its paths and commands, and Features.cpp names it.
class Feature : public Owner {
 protected:
  explicit Feature(StandIn& server) : server(server) {}

  StandIn& server;
  World& world = server.world;
  WebService& web = server.web;
  Zone& zone = server.zone;
  Chance& chance = server.chance;
};

}  // namespace veska::standin
