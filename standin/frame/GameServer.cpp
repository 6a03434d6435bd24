/*
 * Runs the game protocol over TCP, with one `Connection` for each accepted socket. Bytes go from
 * `read` through the frame reader to `handle`, which answers system messages itself and passes
 * commands through the controls to the zone. Replies come back through `send`, which counts them,
 * lets the damage alter them and writes what is left. A connection has a player only between a
 * zone login and leaving the zone. Closed connections stay in the list until the next `accept`.
 */
#include "standin/frame/GameServer.h"

#include <QTcpServer>
#include <QTcpSocket>

#include "engine/Log.h"
#include "protocol/Frame.h"
#include "standin/StandIn.h"

namespace veska::standin {
namespace {

constexpr auto kZoneName = "Velmar";
// Told to the client in the handshake and also used for the frames written here.
constexpr int kCompressAbove = 1024;
constexpr int kMaxMessageSize = 500'000;
constexpr std::int16_t kLoginRefused = 3;

}  // namespace

using protocol::Message;
using protocol::MessageId;
namespace key = protocol::key;

class GameServer::Connection : public Owner {
 public:
  Connection(GameServer& game, QTcpSocket* accepted) : game(game), socket(accepted) {
    ++traffic.openConnections;
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QObject::connect(socket.get(), &QTcpSocket::readyRead, [this] { read(); });
    // Queued, because a failed write reports it in the middle of a broadcast.
    QObject::connect(socket.get(), &QTcpSocket::disconnected, socket.get(), [this] { close(); }, Qt::QueuedConnection);
  }
  // The handlers capture `this`, so they are cut off before the socket is destroyed, which could
  // otherwise still signal a disconnection.
  ~Connection() { socket->disconnect(); }

  bool belongsTo(const Account& account) const { return player && &player->account == &account; }

  void releaseHeld() {
    if (!player) return;
    // Written directly, not through `send`: the message was counted when it was first sent and
    // must not be drawn for damage again.
    if (const auto late = server.controls.damage.takeHeld(player->account.id)) write(*late);
  }

  void close() {
    // Aborting the socket makes it report a disconnection, which calls this again later; that
    // second call ends here, so the open count falls once.
    if (!alive()) return;
    // Expired first, so that the loop in `read` stops even when one of its own messages led to the
    // closing.
    expire();
    --traffic.openConnections;
    // A reply held back dies with its connection.
    if (player) server.controls.damage.takeHeld(player->account.id);
    socket->abort();
    guarded([this] { leaveZone(); });
  }

 private:
  void send(const Message& message) {
    const QString accountId = player ? player->account.id : QString();
    // Counted before the damage, so a doubled or held message counts as one.
    server.controls.countSent(accountId, message);
    for (const Message& each : server.controls.damage.spoil(accountId, message)) write(each);
  }

  void write(const Message& message) {
    const QByteArray frame = protocol::encodeFrame(message, kCompressAbove);
    // A frame for a socket that is closing is dropped and adds nothing to the traffic.
    if (socket->state() != QAbstractSocket::ConnectedState) return;
    traffic.gameBytesSent += socket->write(frame);
    socket->flush();
  }

  void read() {
    const QByteArray bytes = socket->readAll();
    traffic.gameBytesReceived += bytes.size();
    reader.feed(bytes);
    try {
      while (const auto message = alive() ? reader.next() : std::nullopt) reporting([&] { handle(*message); });
    } catch (const protocol::ProtocolError& error) {
      server.controls.reportError(QString("Broken frame: ") + error.what());
      // After a broken frame the start of the next one is unknown, so the connection ends. A
      // malformed message inside a sound frame is caught in `reporting` and leaves it open.
      close();
    }
  }

  // A value of the wrong wire type is the client's mistake; any other exception is ours.
  void reporting(auto step) {
    guarded([&] {
      try {
        step();
      } catch (const protocol::ProtocolError& error) {
        server.controls.reportError(QString("Malformed message: ") + error.what());
      }
    });
  }

  void handle(const Message& message) {
    switch (message.id) {
      case MessageId::Handshake: return shakeHands();
      case MessageId::Login: return logIn(message.body);
      case MessageId::Logout: return logOut();
      case MessageId::Ping: return answerPing();
      case MessageId::TextMessage: return relayText(message.body);
      case MessageId::Extension: return takeCommand(message.body);
      default: server.controls.reportError(QString("Unknown message %1").arg(static_cast<int>(message.id)));
    }
  }

  void shakeHands() {
    send({MessageId::Handshake, ParamObject()
                                    .Put(key::kConnectionToken, connectionToken)
                                    .Put(key::kCompressAbove, kCompressAbove)
                                    .Put(key::kMaxMessageSize, kMaxMessageSize)});
  }

  // The client sends a digest of its token made with this connection's token, so each token of the
  // account is digested the same way and compared. An unknown user, another zone or no match gives
  // null.
  Account* authenticate(const ParamObject& login) const {
    Account* account = server.world.find(login.GetString(key::kUserName));
    if (!account || login.GetString(key::kZone) != kZoneName) return nullptr;
    for (const QString& token : server.world.tokensOf(*account))
      if (protocol::passwordDigest(connectionToken, token) == login.GetString(key::kPassword)) return account;
    return nullptr;
  }

  void logIn(const ParamObject& login) {
    Account* account = authenticate(login);
    if (!account) {
      // A token from a spoiled login reply is refused like any other; only a sound run is wrong to send one.
      if (server.controls.damage.spoiled == 0) server.controls.reportError("Zone login refused");
      return send(protocol::refusal(MessageId::Login, kLoginRefused, {login.GetString(key::kUserName)}));
    }
    // Left before the loop below, so that a second login to the same account on this connection
    // does not find and kick itself. A refused login returns earlier and keeps the player it had.
    leaveZone();
    // The account's other connections leave the zone before the new player is added, so it is not
    // there twice.
    for (Connection& other : game.connections)
      if (other.belongsTo(*account)) other.kick();

    player = &server.zone.add(*account, {this, &Connection::send});
    // Sent before the announcement, so the client has its login reply ahead of anything that
    // brings.
    send({MessageId::Login, ParamObject()
                                .Put(key::kZone, kZoneName)
                                .Put(key::kUserName, account->id)
                                .Put(key::kUserId, player->id)
                                .Put(key::kPrivilege, std::int16_t{0})
                                .Put(key::kReconnectionSeconds, std::int16_t{0})
                                .Put(key::kRoomList, ParamArray())});
    server.zone.announceLogin(*player);
  }

  void kick() {
    // Must precede `close`, which aborts the socket and would lose the message.
    send({MessageId::Disconnected,
          ParamObject().Put(key::kDisconnectReason, static_cast<std::uint8_t>(protocol::DisconnectReason::Kick))});
    close();
  }

  void logOut() {
    // Only the zone is left; the socket stays open and can log in again.
    leaveZone();
    send({MessageId::Logout, ParamObject().Put(key::kZone, kZoneName)});
  }

  void leaveZone() {
    // The pointer is cleared before the removal starts, so anything sent meanwhile finds no
    // player, and calling this again does nothing.
    if (player) server.zone.remove(*std::exchange(player, nullptr));
  }

  void answerPing() {
    const Callback<> pong{this, [this] { send({MessageId::Ping, {}}); }};
    if (server.controls.pingDelay <= 0) return pong();
    server.after(server.controls.pingDelay, pong);
  }

  void relayText(const ParamObject& body) {
    if (!player) return;
    const QString text = body.GetString(key::kText);
    const ParamObject params = body.GetSFSObject(key::kParams);
    if (body.GetByte(key::kTextKind) == static_cast<std::uint8_t>(protocol::TextKind::Private)) {
      // An unknown recipient drops the text without an error.
      if (Player* recipient = server.zone.find(body.GetInt(key::kRecipient)))
        server.zone.whisper(*player, *recipient, text, params);
      return;
    }
    // Searched among the player's own rooms, so a text to a room they have not joined is dropped.
    const auto room = std::ranges::find(player->rooms(), body.GetInt(key::kRoom), &Room::id);
    if (room != player->rooms().end()) (*room)->say(*player, text, params);
  }

  void takeCommand(const ParamObject& body) {
    const SeenCommand command{body.GetString(key::kCommand), body.GetSFSObject(key::kParams), body.GetInt(key::kRoom),
                              player ? player->account.id : QString()};
    // The keep-alive goes on outside the zone, where nothing is answered.
    if (!player) return server.controls.passCommand(command, {});
    // The command is captured by copy because a stalled one runs only on release, long after
    // `body` is gone.
    const auto dispatch = [this, command] {
      reporting([&] { server.zone.dispatch(*player, command.name, command.params, command.roomId); });
    };
    // Bound to the player, not the connection, since `dispatch` dereferences the player and the
    // connection can outlast a login.
    server.controls.passCommand(command, {player, dispatch});
  }

  GameServer& game;
  // Initialised in order of declaration: `server` comes from `game` and `traffic` from `server`,
  // so these lines cannot be swapped.
  StandIn& server = game.server;
  Traffic& traffic = server.controls.traffic;
  std::unique_ptr<QTcpSocket> socket;
  protocol::FrameReader reader;
  const QString connectionToken = newSecret();
  Player* player = nullptr;
};

GameServer::GameServer(StandIn& server, quint16 port) : server(server), listener(std::make_unique<QTcpServer>()) {
  // Port 0 lets the system choose a free port, which `port()` then tells.
  if (!listener->listen(QHostAddress::LocalHost, port))
    throw std::runtime_error("Cannot listen on game port " + std::to_string(port));
  QObject::connect(listener.get(), &QTcpServer::newConnection, [this] { accept(); });
}

// Defined here because `Connection` is complete only in this file. The list is declared after the
// listener and so destroyed first, which frees the sockets before the server that is their Qt
// parent.
GameServer::~GameServer() = default;

quint16 GameServer::port() const { return listener->serverPort(); }

void GameServer::accept() {
  // Closed connections are freed here, where none of their code is running.
  connections.remove_if([](const Connection& connection) { return !connection.alive(); });
  while (QTcpSocket* socket = listener->nextPendingConnection()) connections.emplace_back(*this, socket);
}

void GameServer::cut(const Account& account) {
  // `close` does not remove anything from the list, so it may be called while walking it.
  for (Connection& connection : connections)
    if (connection.belongsTo(account)) connection.close();
}

void GameServer::releaseHeld() {
  for (Connection& connection : connections)
    if (connection.alive()) connection.releaseHeld();
}

void GameServer::cutAll() {
  for (Connection& connection : connections) connection.close();
}

}  // namespace veska::standin
