// A bare socket on loopback that shows a request's bytes and answers with the bytes it is given.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include "engine/platform/Http.h"

namespace veska {

class RawHttpServer {
 public:
  // Answers once `received` ends with requestEnd, and hangs up.
  explicit RawHttpServer(QByteArray response, QByteArray requestEnd = "\r\n\r\n") {
    listener.listen(QHostAddress::LocalHost);
    QObject::connect(&listener, &QTcpServer::newConnection, [=, this] {
      QTcpSocket* socket = listener.nextPendingConnection();
      QObject::connect(socket, &QTcpSocket::readyRead, [=, this] {
        received += socket->readAll();
        if (!received.endsWith(requestEnd)) return;
        socket->write(response);
        socket->disconnectFromHost();
      });
    });
  }

  static QByteArray response(const QByteArray& status, const QByteArray& body) {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
  }

  QString address() const { return QString("http://127.0.0.1:%1/").arg(listener.serverPort()); }

  QByteArray received;

 private:
  QTcpServer listener;
};

inline void finishTransfers(Http& http) {
  const QDeadlineTimer giveUp(std::chrono::seconds(30));
  while (http.inFlight() > 0 && !giveUp.hasExpired()) {
    http.pump();
    QCoreApplication::processEvents();
  }
}

}  // namespace veska
