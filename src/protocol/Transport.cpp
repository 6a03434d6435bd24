#include "protocol/Transport.h"

#include <QTcpSocket>
#include <utility>

namespace veska::protocol {
namespace {

// Beyond this the sender has to wait for the next poll.
constexpr qint64 kReadBufferSize = 1 << 20;

class TcpTransport : public Transport {
 public:
  TcpTransport() {
    socket.setReadBufferSize(kReadBufferSize);
    // Moves are small and wanted at once. The option only takes on a connected socket.
    QObject::connect(&socket, &QTcpSocket::connected,
                     [this] { socket.setSocketOption(QAbstractSocket::LowDelayOption, 1); });
  }

  void connect(const QString& host, int port) override {
    if (std::in_range<quint16>(port)) socket.connectToHost(host, static_cast<quint16>(port));
  }

  void send(const QByteArray& bytes) override {
    if (state() != State::Open) return;
    socket.write(bytes);
    socket.flush();
  }

  void close() override { socket.close(); }

  Status poll() override {
    Status status{state()};
    if (socket.bytesAvailable() > 0) status.received = socket.readAll();
    if (status.state == State::Closed) status.error = socket.errorString();
    return status;
  }

 private:
  State state() const {
    switch (socket.state()) {
      case QAbstractSocket::HostLookupState:
      case QAbstractSocket::ConnectingState: return State::Connecting;
      case QAbstractSocket::ConnectedState: return State::Open;
      default: return State::Closed;
    }
  }

  QTcpSocket socket;
};

}  // namespace

std::unique_ptr<Transport> makeTcpTransport() { return std::make_unique<TcpTransport>(); }

}  // namespace veska::protocol
