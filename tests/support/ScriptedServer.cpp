/*
 * Plays the server's end of the game connection inside the test process. Bytes from the client
 * enter through Connection::send(), are split into messages and reach receive(), which records
 * requests, texts and logins and answers the handshake, login and logout on the spot. Whatever is
 * said to the client passes through pushMessage(), which appends an encoded frame to the
 * connection's buffer, and the next poll() hands that buffer over.
 */
#include "support/ScriptedServer.h"

#include <algorithm>

#include "core/net/GameTransportFactory.h"
#include "core/net/SFS.h"
#include "engine/PerRun.h"

namespace veska {

using namespace protocol;

class ScriptedServer::Connection : public Transport, public Owner {
 public:
  explicit Connection(Ref<ScriptedServer> server) : server(std::move(server)) {}

  // A refused connection is recorded too and becomes the current one; it just stays closed, which
  // poll() then reports. The room is reset because a new connection has joined none.
  void connect(const QString& host, int port) override {
    if (!server) return;
    server->addresses << QString("%1:%2").arg(host).arg(port);
    server->connection = *this;
    server->lastJoinedId = kZone;
    open = server->acceptsConnections;
  }

  void send(const QByteArray& bytes) override {
    if (!open || !server) return;
    reader.feed(bytes);
    while (const auto message = reader.next()) server->receive(*message);
  }

  void close() override { open = false; }
  // The exchange empties the buffer, so each byte is delivered once. Bytes buffered before a close
  // still go out, together with the Closed state.
  Status poll() override { return {open ? State::Open : State::Closed, std::exchange(toClient, {}), "cut"}; }

  bool open = false;
  QByteArray toClient;

 private:
  Ref<ScriptedServer> server;
  FrameReader reader;
};

ScriptedServer::ScriptedServer() {
  perRun<GameTransportFactory>().make = [server = Ref(*this)] { return std::make_unique<Connection>(server); };
}

void ScriptedServer::signIn() {
  constexpr int kExchanges = 3;  // connection, handshake, login
  SFS::Instance().InitSmartfox(true);
  // Replies wait in the buffer until they are polled, so one round cannot complete the sign-in.
  for (int i = 0; i < kExchanges; ++i) SFS::Instance().ProcessEvents();
}

void ScriptedServer::join(Room room) {
  // The room is a copy, so the caller's user list stays as it was.
  if (!room.findUser(ownUser.id)) room.users.push_back(ownUser);
  lastJoinedId = room.id;
  pushMessage(
      {MessageId::RoomJoined, ParamObject().Put(key::kRoom, room.encode()).Put(key::kUserList, room.encodeUsers())});
}

void ScriptedServer::userEnters(int roomId, const User& user) {
  pushMessage({MessageId::UserEntered, ParamObject().Put(key::kRoom, roomId).Put(key::kUser, user.encode())});
}

void ScriptedServer::userLeaves(int roomId, int userId) {
  // Only leaving the latest room resets the default target of push(): after joining 40 and then
  // 41, leaving 40 keeps 41.
  if (roomId == lastJoinedId && userId == ownUser.id) lastJoinedId = kZone;
  pushMessage({MessageId::UserLeft, ParamObject().Put(key::kRoom, roomId).Put(key::kUser, userId)});
}

void ScriptedServer::setVariables(int userId, const ParamObject& variables) {
  pushMessage({MessageId::UserVariables,
               ParamObject().Put(key::kUser, userId).Put(key::kVariableList, encodeVariables(variables))});
}

void ScriptedServer::push(const GamePacket& packet, int roomId) {
  pushMessage(extensionResponse(packet.cmd, packet.param, roomId));
}

void ScriptedServer::pushPublic(int roomId, int senderId, const QString& text, const ParamObject& params) {
  pushText(TextKind::Public, text,
           ParamObject().Put(key::kRoom, roomId).Put(key::kUser, senderId).Put(key::kParams, params));
}

void ScriptedServer::pushPrivate(const User& sender, const QString& text, const ParamObject& params) {
  pushText(TextKind::Private, text,
           ParamObject().Put(key::kUser, sender.id).Put(key::kSender, sender.encode()).Put(key::kParams, params));
}

void ScriptedServer::pushModerator(const QString& text) { pushText(TextKind::Moderator, text, {}); }
void ScriptedServer::pushAdmin(const QString& text) { pushText(TextKind::Admin, text, {}); }
void ScriptedServer::answerPing() { pushMessage({MessageId::Ping, {}}); }

// Serves both a client's request and a test that ends the session itself; only the former raises
// `logouts`.
void ScriptedServer::logOut() {
  lastJoinedId = kZone;
  pushMessage({MessageId::Logout, {}});
}

// Throwing makes a push without an open connection fail the test instead of losing the message.
// Several pushes before a poll arrive in the order they were made.
void ScriptedServer::pushMessage(const Message& message) {
  if (!isConnected()) throw std::logic_error("The client is not connected to the scripted server");
  connection->toClient += encodeFrame(message);
}

void ScriptedServer::cutConnection() { connection->close(); }
bool ScriptedServer::isConnected() const { return connection && connection->open; }

QStringList ScriptedServer::commands() const {
  QStringList names;
  for (const Request& request : requests) names << request.packet.cmd;
  return names;
}

std::vector<ScriptedServer::Request> ScriptedServer::requestsOf(const QString& command) const {
  std::vector<Request> matching = requests;
  std::erase_if(matching, [&](const Request& request) { return request.packet.cmd != command; });
  return matching;
}

// Connections, logins and the ping and logout counts are kept. Until the client sends another
// request, lastRequest() throws.
void ScriptedServer::forgetSent() {
  requests.clear();
  texts.clear();
}

void ScriptedServer::receive(const Message& message) {
  const ParamObject& body = message.body;
  switch (message.id) {
    case MessageId::Handshake:
      return pushMessage({MessageId::Handshake, ParamObject().Put(key::kConnectionToken, kConnectionToken)});
    case MessageId::Login: return answerLogin(body);
    case MessageId::Logout: ++logouts; return logOut();
    // Pings are only counted; a test replies with answerPing() when it wants to.
    case MessageId::Ping: ++pings; return;
    case MessageId::Extension:
      requests.push_back(
          {GamePacket(body.GetString(key::kCommand), body.GetSFSObject(key::kParams)), body.GetInt(key::kRoom)});
      return;
    case MessageId::TextMessage: {
      const auto kind = static_cast<TextKind>(body.GetByte(key::kTextKind));
      texts.push_back({kind, body.GetString(key::kText), body.GetSFSObject(key::kParams),
                       body.GetInt(kind == TextKind::Public ? key::kRoom : key::kRecipient)});
      return;
    }
    default: throw std::logic_error("The client sent a message that only a server sends");
  }
}

void ScriptedServer::answerLogin(const ParamObject& login) {
  constexpr std::int16_t kWrongPassword = 3;
  // Recorded before the decision, so refused logins are listed as well.
  logins.push_back(login);
  pushMessage(acceptsLogins ? Message{MessageId::Login, ParamObject().Put(key::kUserId, ownUser.id)}
                            : refusal(MessageId::Login, kWrongPassword, {}));
}

void ScriptedServer::pushText(TextKind kind, const QString& text, ParamObject body) {
  pushMessage(
      {MessageId::TextMessage, body.Put(key::kTextKind, static_cast<std::uint8_t>(kind)).Put(key::kText, text)});
}

// GoogleTest finds this overload by the argument's namespace and uses it to show packets in failed
// expectations.
void PrintTo(const GamePacket& packet, std::ostream* out) {
  *out << '"' << packet.cmd.toStdString() << "\" " << packet.param.ToJson().toStdString();
}

void PrintTo(const ScriptedServer::Request& request, std::ostream* out) {
  PrintTo(request.packet, out);
  *out << " to room " << request.roomId;
}

}  // namespace veska
