// HTTP transfers that run beside the frame loop.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "engine/Callback.h"
#include "engine/OrderedMap.h"

namespace veska {

struct HttpRequest {
  QString url;                                // repeated slashes are kept
  std::optional<QByteArray> body = {};        // a POST when present, else a GET
  OrderedMap<QString, QString> headers = {};  // an empty value is sent too
  qsizetype maxReplySize = 16 << 20;
};

struct HttpReply {
  int status = 0;      // 0 when the transfer failed
  QByteArray body;     // also that of an error page; never a part of one
  QString error = {};  // why the transfer failed

  bool ok() const { return status >= 200 && status < 300; }
  QString text() const { return QString::fromUtf8(body); }
};

class Http {
 public:
  virtual ~Http() = default;

  // Calls back once, from a later pump(), however the transfer ends. There is no time-out.
  virtual void send(HttpRequest request, Callback<const HttpReply&> done) = 0;
  // Moves the transfers on without waiting and delivers those that have ended. Called every frame.
  virtual void pump() = 0;
  virtual int inFlight() const = 0;
};

}  // namespace veska
