// The byte stream under a client. No call blocks.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

namespace veska::protocol {

// Serves one connection, once.
class Transport {
 public:
  enum class State { Connecting, Open, Closed };

  struct Status {
    State state = State::Connecting;
    // What arrived since the last poll. A closed stream still hands over its last bytes.
    QByteArray received = {};
    // Why the stream is closed.
    QString error = {};
  };

  virtual ~Transport() = default;

  virtual void connect(const QString& host, int port) = 0;
  virtual void send(const QByteArray& bytes) = 0;
  virtual void close() = 0;
  virtual Status poll() = 0;
};

// Plain TCP. It makes progress while the thread's Qt event loop runs.
std::unique_ptr<Transport> makeTcpTransport();

}  // namespace veska::protocol
