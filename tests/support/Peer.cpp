#include "support/Peer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace veska {
namespace {

using namespace protocol;

constexpr auto kSyncCommand = "peerSync";
// Real time.
constexpr std::chrono::seconds kPatience{20};

// Keeps a reference to its peer, so a peer must stay where it was constructed. Journey holds its
// peers in a deque, which does not move them when one is added at the end.
class CountingTransport : public Transport {
 public:
  explicit CountingTransport(Peer& peer) : peer(peer) {}

  void connect(const QString& host, int port) override { tcp->connect(host, port); }
  void close() override { tcp->close(); }
  void send(const QByteArray& bytes) override {
    peer.bytesSent += bytes.size();
    tcp->send(bytes);
  }
  Status poll() override {
    Status status = tcp->poll();
    peer.bytesReceived += status.received.size();
    return status;
  }

 private:
  Peer& peer;
  std::unique_ptr<Transport> tcp = makeTcpTransport();
};

}  // namespace

// The condition is tested before the deadline and before any event is served, so one that already
// holds returns at once.
void serveUntil(const std::function<bool()>& condition) {
  for (const QDeadlineTimer deadline(kPatience); !condition(); QThread::yieldCurrentThread()) {
    if (deadline.hasExpired()) throw std::runtime_error("What the test waits for never happened");
    QCoreApplication::processEvents();
  }
}

Peer::Peer(standin::StandIn& server, standin::Account& account)
    : account(account),
      server(server),
      connection(std::make_unique<CountingTransport>(*this), "127.0.0.1", server.sockets.port()) {
  serveUntil([this] { return pump(), connection.isConnected(); });
  connection.login("Velmar", account.id, server.world.issueToken(account));
  serveUntil([this] { return pump(), id != 0; });
}

void Peer::pump() {
  connection.poll(server.clock.now());
  while (const auto next = connection.nextEvent()) {
    if (const auto* login = std::get_if<event::LoggedIn>(&*next)) id = login->userId;
    if (std::holds_alternative<event::LoggedOut>(*next)) id = 0;
    if (const auto* message = std::get_if<event::TextMessage>(&*next)) heard.push_back(*message);
    // Thrown from whichever call happens to pump, so a message that the protocol client cannot
    // take ends the test.
    if (const auto* dropped = std::get_if<event::MessageDropped>(&*next))
      throw std::runtime_error("The peer dropped a message: " + dropped->reason.toStdString());
    if (const auto* packet = std::get_if<event::ExtensionResponse>(&*next)) {
      // The marker's answer stays out of `unread`, so takeNames() does not list it.
      if (packet->command == kSyncCommand)
        synced = true;
      else
        unread.push_back(*packet);
    }
  }
}

// The stream keeps its order, so the answer to this command arrives behind everything sent before it.
void Peer::sync() {
  server.zone.on(kSyncCommand, {this, [](standin::Command& command) { command.reply(); }});
  // Cleared before sending, or the answer to an earlier sync would end this wait.
  synced = false;
  connection.sendExtension(kSyncCommand, {});
  // After a logout or a lost connection the answer cannot come, so the wait ends then too, with
  // what has arrived until that point.
  serveUntil([this] { return pump(), synced || id == 0 || !connection.isConnected(); });
}

int Peer::placeId() const {
  const auto place = std::ranges::find(connection.joinedRooms(), true, &Room::isGame);
  return place == connection.joinedRooms().end() ? kNoRoom : place->id;
}

void Peer::send(const QString& command, const ParamObject& params) {
  connection.sendExtension(command, params, placeId());
  sync();
}

void Peer::sendToZone(const QString& command, const ParamObject& params) {
  connection.sendExtension(command, params);
  sync();
}

void Peer::say(const QString& text) {
  connection.sendPublicMessage(text, {}, placeId());
  sync();
}

// The oldest packet of the name is taken, so one left unread from before would be returned in
// place of this reply.
ParamObject Peer::ask(const QString& command, const ParamObject& params) {
  send(command, params);
  return take(command);
}

// The join has synced before the second command goes out, so placeId() addresses that one to the
// room the peer is in by then. Either step throws if it gets no reply of its own name.
ParamObject Peer::sitAt(int tableNumber, const QString& password) {
  ask("7", ParamObject().Put("rid", tableNumber).Put("pwr", password));
  return ask("10");
}

std::optional<ParamObject> Peer::tryTake(const QString& command) {
  sync();
  const auto found = std::ranges::find(unread, command, &event::ExtensionResponse::command);
  if (found == unread.end()) return std::nullopt;
  // Copied out before the erase, which destroys the packet.
  const ParamObject params = found->params;
  unread.erase(found);
  return params;
}

// On failure the message lists the other packets, and listing them empties `unread`.
ParamObject Peer::take(const QString& command) {
  if (const auto params = tryTake(command)) return *params;
  throw std::runtime_error(
      QString("%1 has no \"%2\", only: %3").arg(account.name, command, takeNames().join(", ")).toStdString());
}

QStringList Peer::takeNames() {
  sync();
  QStringList names;
  for (const auto& packet : std::exchange(unread, {})) names << packet.command;
  return names;
}

}  // namespace veska
