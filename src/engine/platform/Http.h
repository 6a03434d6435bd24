// HTTP transfers that run beside the frame loop.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "engine/Callback.h"
#include "engine/Clock.h"
#include "engine/OrderedMap.h"

namespace veska {

// How long a request may take to reach the server.
inline constexpr Seconds kConnectTimeout = 15;
// How long a request may go without a byte either way: the loading overlay's patience, whose time-out comes
// first. A slow reply that keeps coming is never cut.
inline constexpr Seconds kStallTimeout = 30;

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

  // Calls back once, from a later pump(), however the transfer ends. A transfer that cannot connect, or that
  // receives nothing for a while, fails as it would on a lost network.
  virtual void send(HttpRequest request, Callback<const HttpReply&> done) = 0;
  // Moves the transfers on without waiting and delivers those that have ended. Called every frame.
  virtual void pump() = 0;
  virtual int inFlight() const = 0;
};

}  // namespace veska
