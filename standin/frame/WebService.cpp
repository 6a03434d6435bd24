/*
 * Serves HTTP on loopback. A request travels from the listener through receive, findRoute and
 * controls.passRequest to answer, and its reply goes out through send. For a known path, answer
 * checks the key and token, runs the handler, the amendments and applyPatch in that order, and
 * turns JSON into bytes. On the way, controls may answer in the handler's place, and
 * controls.damage may spoil a reply or have it wait in held until the next send or releaseHeld.
 * Routes have to be registered before requests for them arrive, since receive looks them up at
 * once.
 */
#include "standin/frame/WebService.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <ranges>

#include "engine/Log.h"
#include "standin/frame/Controls.h"
#include "standin/frame/Painter.h"
#include "standin/frame/World.h"

namespace veska::standin {
namespace {

const QString kApiRoot = "/api/v1";
constexpr int kLongestRequestLine = 2048;

// Clients put two slashes after the host. Qt takes the segment behind them for a host name and drops it, so the
// socket looks at each request's first line before Qt's parser consumes it.
class PeekingSocket : public QTcpSocket {
 public:
  explicit PeekingSocket(QObject* parent) : QTcpSocket(parent) {
    connect(this, &QTcpSocket::readyRead, [this] {
      // peek leaves the bytes in the socket for Qt's parser. Slots run in the order in which they
      // were connected, and this one is connected in the constructor, ahead of the parser's.
      if (!head.contains('\n')) head += peek(kLongestRequestLine);
    });
  }

  // Of the request just parsed, with every run of slashes made one.
  QString takePath() {
    // Emptying head makes room for the next request on the same connection. From "GET //a//b?x=1
    // HTTP/1.1" the second word is taken, the query cut off and "/a/b" returned. The query goes
    // before decoding, so an encoded question mark stays in the path.
    const QByteArray target = std::exchange(head, {}).split(' ').value(1);
    QString path = QUrl::fromPercentEncoding(target.split('?').first());
    while (path.contains("//")) path.replace("//", "/");
    return path;
  }

 private:
  QByteArray head;
};

class PeekingServer : public QTcpServer {
  void incomingConnection(qintptr descriptor) override {
    auto* socket = new PeekingSocket(this);
    socket->setSocketDescriptor(descriptor);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // An override of incomingConnection has to add the socket itself, or the server never
    // announces the connection.
    addPendingConnection(socket);
  }
};

Form parseForm(QByteArray body) {
  Form form;
  // Plus signs become spaces before the percent codes are decoded, so "a=1+2%2B3" gives "1 2+3". A
  // field without a name or an equals sign is skipped, and a repeated name keeps its last value.
  for (const QByteArray& field : body.replace('+', ' ').split('&')) {
    const qsizetype equals = field.indexOf('=');
    if (equals > 0)
      form[QUrl::fromPercentEncoding(field.first(equals))] = QUrl::fromPercentEncoding(field.sliced(equals + 1));
  }
  return form;
}

// The key names the application rather than a run, as a real service's does: clients configured with it
// go on signing in after a restart.
QString keptClientKey(World& world) {
  Json& service = world.section("service");
  if (!service.contains("clientKey")) service["clientKey"] = newSecret();
  return service["clientKey"].get<QString>();
}

}  // namespace

void WebCall::replyPicture(const QImage& picture) { replyBytes(toPng(picture), "image/png"); }

// Holds values rather than references into Qt's request, because receive copies it into a callback
// that may run later.
struct WebService::Request {
  QString fullPath;
  Form form;
  QString clientKey;
  QString token;
  std::function<void(const WebCall&)> send;
  QPointer<QTcpSocket> socket;
};

class WebService::Listener : public QAbstractHttpServer {
 public:
  explicit Listener(WebService& service) : service(service) {}

  // The port that it listens on.
  quint16 open(quint16 port) {
    auto tcp = std::make_unique<PeekingServer>();
    if (!tcp->listen(QHostAddress::LocalHost, port))
      throw std::runtime_error("Cannot listen on web port " + std::to_string(port));
    // Ownership passes to bind, which makes the listener the server's parent. With port 0 the
    // system picks a free one, so the port is read back from the server.
    bind(tcp.release());
    return serverPorts().first();
  }

 private:
  bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
    // Shared because a responder can be moved but not copied, while std::function needs a lambda
    // that can be copied.
    const auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    const auto send = [responder, socket = QPointer(socket)](const WebCall& call) {
      // The reply may be written long after the request came, when the client has gone and the
      // socket with it.
      if (!socket || socket->state() != QAbstractSocket::ConnectedState) return;
      responder->write(call.body, call.contentType, static_cast<QHttpServerResponder::StatusCode>(call.status));
      socket->flush();
    };
    // The cast holds because PeekingServer makes no other kind of socket.
    service.receive({static_cast<PeekingSocket*>(socket)->takePath(), parseForm(request.body()),
                     request.value("apikey"), request.value("token"), send, socket});
    return true;
  }
  void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

  WebService& service;
};

// Members are built in the order in which the header declares them, so port has to stay below
// listener, whose open gives its value.
WebService::WebService(World& world, Controls& controls, quint16 wantedPort)
    : clientKey(keptClientKey(world)),
      world(world),
      controls(controls),
      listener(std::make_unique<Listener>(*this)),
      port(listener->open(wantedPort)) {}

WebService::~WebService() = default;

void WebService::api(const QString& path, Handler handler, Access access) {
  apiRoutes[path] = {std::move(handler), access};
}
void WebService::page(const QString& path, Handler handler, Access access) {
  pages[path] = {std::move(handler), access};
}
void WebService::files(const QString& folder, Handler handler) {
  folders[folder] = {std::move(handler), Access::Anyone};
}
// Several amendments may share a path, and they run in the order in which they were added.
void WebService::amend(const QString& path, Handler handler) { amendments.emplace(path, std::move(handler)); }

QString WebService::address(const QString& path) const { return "http://127.0.0.1:" + QString::number(port) + path; }

std::pair<QString, const WebService::Route*> WebService::findRoute(const QString& fullPath) const {
  // "/api/v1/shop" is looked up as "/shop". An unknown path below the root gives no route and is
  // not tried among the pages or folders.
  if (fullPath.startsWith(kApiRoot + '/')) {
    const QString path = fullPath.sliced(kApiRoot.size());
    return {path, apiRoutes.contains(path) ? &apiRoutes.at(path) : nullptr};
  }
  if (pages.contains(fullPath)) return {fullPath, &pages.at(fullPath)};
  // A longer folder sorts after its own beginning, "/img/big/" after "/img/", so going backwards
  // meets the longest match first.
  for (const auto& [folder, route] : folders | std::views::reverse)
    if (fullPath.startsWith(folder)) return {fullPath, &route};
  return {fullPath, nullptr};
}

void WebService::receive(const Request& request) {
  const auto [path, route] = findRoute(request.fullPath);
  // The caller is looked up on arrival, not when the answer is made, and is null for an unknown
  // token.
  const WebCall received{.path = path, .form = request.form, .caller = world.findByToken(request.token)};
  const std::optional<int> held = controls.passRequest(received, {this, [=, this] {
                                                                    WebCall call = received;
                                                                    if (!controls.answerInstead(call))
                                                                      answer(call, request, route);
                                                                    send(call, request.send);
                                                                  }});
  // If the client disconnects while its request is held, the number lets controls give the request
  // up. The socket is also the connection's context, so the connection ends with it.
  if (held && request.socket) {
    QObject::connect(request.socket, &QTcpSocket::disconnected, request.socket,
                     [&controls = controls, number = *held] { controls.abandonRequest(number); });
  }
}

void WebService::send(const WebCall& call, const std::function<void(const WebCall&)>& write) {
  // A reply held back goes after the next one.
  WebCall sent = call;
  // Taken out first, so that a reply held now waits for the next call. If A is held and B follows,
  // B is written and then A. If B is to be held as well, A is written now and B stays.
  auto earlier = std::exchange(held, {});
  if (controls.damage.spoil(sent) == Damage::Kind::OutOfOrder) {
    ++controls.traffic.stalledRequests;
    held.emplace_back(sent, write);
  } else {
    write(sent);
  }
  for (auto& [heldCall, heldWrite] : earlier) {
    --controls.traffic.stalledRequests;
    heldWrite(heldCall);
  }
}

void WebService::releaseHeld() {
  // The list is emptied before anything is written, so no reply goes out twice.
  for (auto& [call, write] : std::exchange(held, {})) {
    --controls.traffic.stalledRequests;
    write(call);
  }
}

void WebService::answer(WebCall& call, const Request& request, const Route* route) {
  // A client that follows a spoiled reply may ask for anything; that is a plain 404.
  if (!route && controls.damage.mayHaveNamed(call.path)) return void(call.status = 404);
  if (!route) return fail(call, 404, "Unknown path");
  if (!admit(call, request, route->access)) return;

  guarded([&] {
    route->handler(call);
    // Stops once there is no JSON, so text and pictures are not amended. The path here lacks
    // "/api/v1", so an API route and a page with equal paths share their amendments.
    for (auto [next, end] = amendments.equal_range(call.path); next != end && call.json; ++next) next->second(call);
  });
  if (!call.answered() && controls.damage.mayHaveNamed(call.path)) return void(call.status = 404);
  if (!call.answered()) return fail(call, 404, "Nothing to answer for");
  // Text and pictures have their bytes by now. JSON is turned into bytes after applyPatch, so that
  // the patch is in them, and invalid UTF-8 is replaced where dump would otherwise throw.
  if (!call.json) return;
  controls.applyPatch(call);
  call.replyBytes(QByteArray::fromStdString(call.json->dump(-1, ' ', false, Json::error_handler_t::replace)),
                  "application/json");
}

// Expects a call without a reply. A refusal leaves a text reply in it, so answered() tells whether
// the request was let through. The client key is checked before the token.
bool WebService::admit(WebCall& call, const Request& request, Access access) {
  if (access != Access::Anyone && request.clientKey != clientKey) {
    fail(call, 403, "Wrong client key for");
  } else if (access == Access::Token && !call.caller) {
    // A token that a spoiled sign-in handed out is refused like any other, but the client only used what it got.
    if (controls.damage.wrote(request.token)) {
      call.status = 401;
      call.replyText("Wrong token for " + call.path);
    } else {
      fail(call, 401, "Wrong token for");
    }
  }
  return !call.answered();
}

// The problem must read on into the path: "Unknown path" and "/shop" give "Unknown path /shop",
// both in the report and in the reply.
void WebService::fail(WebCall& call, int status, const QString& problem) {
  controls.reportError(problem + ' ' + call.path);
  call.status = status;
  call.replyText(problem + ' ' + call.path);
}

}  // namespace veska::standin
