#include "standin/frame/WebService.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QTcpSocket>
#include <ranges>

#include "engine/Log.h"
#include "standin/frame/Controls.h"
#include "standin/frame/Painter.h"
#include "standin/frame/World.h"

namespace veska::standin {
namespace {

const QString kApiRoot = "/api/v1";

// Clients put two slashes after the host, and Qt reads what follows them as a host name: put it back.
QString fullPathOf(const QHttpServerRequest& request) {
  const QUrl url = request.url();
  const bool hostIsReal = url.host() == QUrl("//" + request.value("Host")).host();
  QString path = hostIsReal ? url.path() : '/' + url.host() + url.path();
  while (path.contains("//")) path.replace("//", "/");
  return path;
}

Form parseForm(QByteArray body) {
  Form form;
  for (const QByteArray& field : body.replace('+', ' ').split('&')) {
    const qsizetype equals = field.indexOf('=');
    if (equals > 0)
      form[QUrl::fromPercentEncoding(field.first(equals))] = QUrl::fromPercentEncoding(field.sliced(equals + 1));
  }
  return form;
}

}  // namespace

void WebCall::replyPicture(const QImage& picture) { replyBytes(toPng(picture), "image/png"); }

struct WebService::Request {
  QString fullPath;
  Form form;
  QString clientKey;
  QString token;
  std::function<void(const WebCall&)> send;
};

class WebService::Listener : public QAbstractHttpServer {
 public:
  explicit Listener(WebService& service) : service(service) {}

 private:
  bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    const auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    const auto send = [responder, socket = QPointer(socket)](const WebCall& call) {
      if (!socket || socket->state() != QAbstractSocket::ConnectedState) return;
      responder->write(call.body, call.contentType, static_cast<QHttpServerResponder::StatusCode>(call.status));
      socket->flush();
    };
    service.receive(
        {fullPathOf(request), parseForm(request.body()), request.value("apikey"), request.value("token"), send});
    return true;
  }
  void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

  WebService& service;
};

WebService::WebService(World& world, Controls& controls, quint16 wantedPort)
    : clientKey(newSecret()),
      world(world),
      controls(controls),
      listener(std::make_unique<Listener>(*this)),
      port(listener->listen(QHostAddress::LocalHost, wantedPort)) {
  if (port == 0) throw std::runtime_error("Cannot listen on web port " + std::to_string(wantedPort));
}

WebService::~WebService() = default;

void WebService::api(const QString& path, Handler handler, Access access) { apiRoutes[path] = {handler, access}; }
void WebService::page(const QString& path, Handler handler, Access access) { pages[path] = {handler, access}; }
void WebService::files(const QString& folder, Handler handler) { folders[folder] = {handler, Access::Anyone}; }
void WebService::amend(const QString& path, Handler handler) { amendments.emplace(path, handler); }

QString WebService::address(const QString& path) const { return "http://127.0.0.1:" + QString::number(port) + path; }

std::pair<QString, const WebService::Route*> WebService::findRoute(const QString& fullPath) const {
  if (fullPath.startsWith(kApiRoot + '/')) {
    const QString path = fullPath.sliced(kApiRoot.size());
    return {path, apiRoutes.contains(path) ? &apiRoutes.at(path) : nullptr};
  }
  // The part that passed for a host name has lost its capitals.
  for (const auto& [path, route] : pages)
    if (path.compare(fullPath, Qt::CaseInsensitive) == 0) return {path, &route};
  for (const auto& [folder, route] : folders | std::views::reverse)
    if (fullPath.startsWith(folder)) return {fullPath, &route};
  return {fullPath, nullptr};
}

void WebService::receive(const Request& request) {
  const auto [path, route] = findRoute(request.fullPath);
  const WebCall received{.path = path, .form = request.form, .caller = world.findByToken(request.token)};
  controls.passRequest(received, {this, [=, this] {
                                    WebCall call = received;
                                    if (!controls.answerInstead(call)) answer(call, request, route);
                                    request.send(call);
                                  }});
}

void WebService::answer(WebCall& call, const Request& request, const Route* route) {
  if (!route) return fail(call, 404, "Unknown path");
  if (!admit(call, request, route->access)) return;

  guarded([&] {
    route->handler(call);
    for (auto [next, end] = amendments.equal_range(call.path); next != end && call.json; ++next) next->second(call);
  });
  if (!call.answered()) return fail(call, 404, "Nothing to answer for");
  if (!call.json) return;
  controls.applyPatch(call);
  call.replyBytes(QByteArray::fromStdString(call.json->dump(-1, ' ', false, Json::error_handler_t::replace)),
                  "application/json");
}

bool WebService::admit(WebCall& call, const Request& request, Access access) {
  if (access != Access::Anyone && request.clientKey != clientKey)
    fail(call, 403, "Wrong client key for");
  else if (access == Access::Token && !call.caller)
    fail(call, 401, "Wrong token for");
  return !call.answered();
}

void WebService::fail(WebCall& call, int status, const QString& problem) {
  controls.reportError(problem + ' ' + call.path);
  call.status = status;
  call.replyText(problem + ' ' + call.path);
}

}  // namespace veska::standin
