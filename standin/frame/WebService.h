// The web side: an HTTP server on loopback that checks the client key and tokens and routes by path.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/Callback.h"
#include "standin/frame/WebCall.h"

namespace veska::standin {

class Controls;
class World;

// What a request must carry.
enum class Access { Anyone, ClientKey, Token };

class WebService : public Owner {
 public:
  using Handler = Callback<WebCall&>;

  // Throws when the port is taken.
  WebService(World& world, Controls& controls, quint16 port);
  ~WebService();

  // A request below "/api/v1". A later handler for a path takes the place of an earlier one.
  void api(const QString& path, Handler handler, Access access = Access::Token);
  // A page outside it.
  void page(const QString& path, Handler handler, Access access = Access::Anyone);
  // Every path that starts with the folder; the longest folder wins. No reply means no such file.
  void files(const QString& folder, Handler handler);
  // Runs after a JSON reply of the path was made, to add to `call.json`.
  void amend(const QString& path, Handler handler);

  // "http://127.0.0.1:<port>" followed by the path.
  QString address(const QString& path = "/") const;
  quint16 listeningPort() const { return port; }
  // Kept in the world, so that it outlasts a restart.
  const QString clientKey;

  // Sends the replies that damage holds back (see Damage).
  void releaseHeld();

 private:
  class Listener;
  struct Request;
  struct Route {
    Handler handler;
    Access access;
  };

  void receive(const Request& request);
  void answer(WebCall& call, const Request& request, const Route* route);
  void send(const WebCall& call, const std::function<void(const WebCall&)>& write);
  bool admit(WebCall& call, const Request& request, Access access);
  void fail(WebCall& call, int status, const QString& problem);
  std::pair<QString, const Route*> findRoute(const QString& fullPath) const;

  World& world;
  Controls& controls;
  std::map<QString, Route> apiRoutes, pages, folders;
  std::multimap<QString, Handler> amendments;
  std::unique_ptr<Listener> listener;
  quint16 port;
  std::vector<std::pair<WebCall, std::function<void(const WebCall&)>>> held;
};

}  // namespace veska::standin
